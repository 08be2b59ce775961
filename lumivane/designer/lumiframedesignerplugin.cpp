// The widget box entry and the context menu extension of Lumiframe in Qt Designer.
#include "lumivane/designer/lumiframedesignerplugin.h"

#include "lumivane/designer/lumiframetaskmenu.h"
#include "lumivane/lumiframe.h"

#include <QIcon>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace Lumivane {

// The widget box entry is described once, at construction: Lumiframe's meta-object, the group, its
// texts, the header to include, a name and a default size of 160 by 32.
LumiframeDesignerPlugin::LumiframeDesignerPlugin(QObject *parent)
    : QObject(parent)
    , DesignerWidgetPlugin({&Lumiframe::staticMetaObject, QStringLiteral("Lumivane"),
                            QStringLiteral("Gradient label with its caption at any angle"),
                            QStringLiteral("A label that fills its area with a two-colour gradient, draws its "
                                           "caption at any angle and opens a link when clicked."),
                            QStringLiteral("lumivane/lumiframe.h"), QStringLiteral("lumiframe"), QSize(160, 32)})
{
}

QIcon LumiframeDesignerPlugin::icon() const
{
    return QIcon(QStringLiteral(":/lumivane/designer.png"));
}

QWidget *LumiframeDesignerPlugin::createControl(QWidget *parent)
{
    // Each call creates a new Lumiframe owned by parent, with the control's own defaults.
    return new Lumiframe(parent);
}

void LumiframeDesignerPlugin::registerExtensions(QDesignerFormEditorInterface *core)
{
    QExtensionManager *manager = core->extensionManager();
    // The factory is registered for the task menu interface, so Designer asks it for the extension
    // when building a widget's context menu.
    manager->registerExtensions(new LumiframeTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

} // namespace Lumivane
