// Puts roTextBox into Qt Designer's widget box, so that forms can place it and set its
// properties by name. Controls on a form being designed run in design mode.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace Kestin {

class roTextBoxPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit roTextBoxPlugin(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;
    bool isInitialized() const override { return m_initialized; }
    // Adds "TextMode…" to the control's context menu.
    void initialize(QDesignerFormEditorInterface *core) override;

private:
    bool m_initialized = false;
};

} // namespace Kestin
