// What Qt Designer needs to offer one of our controls in its widget box, written once for
// both control libraries: the class name as C++ spells it (namespace included, so that a
// form built by uic compiles), a plain widget that holds no others, a form snippet with
// the control's default name and size, the control created in design mode, and the
// plugin's Designer extensions registered once. A plugin describes its control, draws
// its icon, creates the control and registers its extensions.
#pragma once

#include <QSize>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

struct QMetaObject;

class DesignerWidgetPlugin : public QDesignerCustomWidgetInterface
{
public:
    struct Description
    {
        const QMetaObject *control; // the control's class
        QString group;              // the widget box's group
        QString toolTip;
        QString whatsThis;
        QString includeFile;        // as a form's generated code includes it
        QString objectName;         // of a control newly placed on a form
        QSize defaultSize;          // in pixels
    };

    explicit DesignerWidgetPlugin(Description description);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    bool isContainer() const override;
    QString domXml() const override;
    // The control as newly placed on a form being designed: in design mode.
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;

protected:
    ~DesignerWidgetPlugin() = default;

    virtual QWidget *createControl(QWidget *parent) = 0;
    // Called once, when Designer initialises the plugin.
    virtual void registerExtensions(QDesignerFormEditorInterface *core) = 0;

private:
    const Description m_description;
    bool m_initialized = false;
};
