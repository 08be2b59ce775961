// Puts roTextBox into Qt Designer's widget box, so that forms can place it and set its
// properties by name, with "TextMode…" in its context menu. Controls on a form being
// designed run in design mode.
#pragma once

#include "platform/designerwidgetplugin.h"

#include <QObject>

namespace Kestin {

class roTextBoxPlugin : public QObject, public DesignerWidgetPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit roTextBoxPlugin(QObject *parent = nullptr);

    QIcon icon() const override;

protected:
    QWidget *createControl(QWidget *parent) override;
    void registerExtensions(QDesignerFormEditorInterface *core) override;
};

} // namespace Kestin
