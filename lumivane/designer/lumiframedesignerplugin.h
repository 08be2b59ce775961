// Puts Lumiframe into Qt Designer's widget box, with "About..." in its context menu.
// Designer finds the plugin in the "designer" folder of a plugin path: start it with
// QT_PLUGIN_PATH set to the folder that holds the lumivane library.
#pragma once

#include "platform/designerwidgetplugin.h"

#include <QObject>

namespace Lumivane {

class LumiframeDesignerPlugin : public QObject, public DesignerWidgetPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit LumiframeDesignerPlugin(QObject *parent = nullptr);

    QIcon icon() const override;

protected:
    QWidget *createControl(QWidget *parent) override;
    void registerExtensions(QDesignerFormEditorInterface *core) override;
};

} // namespace Lumivane
