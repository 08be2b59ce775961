// Puts Lumiframe into Qt Designer's widget box, with "About..." in its context menu.
// Designer finds the plugin in the "designer" folder of a plugin path: start it with
// QT_PLUGIN_PATH set to the folder that holds the lumivane library.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace Lumivane {

class LumiframeDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using QObject::QObject;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override;

    // A label as newly placed on a form being designed.
    QWidget *createWidget(QWidget *parent) override;

    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *core) override;

private:
    bool m_initialized = false;
};

} // namespace Lumivane
