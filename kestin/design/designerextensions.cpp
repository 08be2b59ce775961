// Registering roTextBox's extensions with Qt Designer.
#include "kestin/design/designerextensions.h"

#include "kestin/design/colorpropertysheet.h"
#include "kestin/design/rotextboxtaskmenu.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace Kestin {

void RegisterDesignerExtensions(QDesignerFormEditorInterface *core)
{
    QExtensionManager *manager = core->extensionManager();
    // Each factory gets the manager as its QObject parent, so the manager deletes it; the
    // interface id decides which requests reach which factory.
    manager->registerExtensions(new roTextBoxTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
    manager->registerExtensions(new ColorPropertySheetFactory(manager), Q_TYPEID(QDesignerPropertySheetExtension));
}

} // namespace Kestin
