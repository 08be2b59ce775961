// A small control library for the hosting tests: one control, "Quorvin.TestControl",
// that remembers how the host gave it its properties.
#include "platform/controlserver.h"
#include "platform/hostedcontrol.h"
#include "platform/propertybag.h"

#include <QWidget>

// m_origin records which host call last set the control's properties. It keeps its initial value
// when the control is only constructed, becomes "initialised" after initProperties, and after
// readProperties holds the bag's Origin, or the fallback text if the bag has none.
class TestControl : public QWidget, public HostedControl
{
    Q_OBJECT
    Q_INTERFACES(HostedControl)
    Q_PROPERTY(QString origin MEMBER m_origin)

public:
    using QWidget::QWidget;

    void initProperties() override { m_origin = QStringLiteral("initialised"); }
    void readProperties(const PropertyBag &bag) override
    {
        m_origin = bag.read(QStringLiteral("Origin"), QStringLiteral("read without origin"));
    }
    void writeProperties(PropertyBag &bag) const override
    {
        bag.write(QStringLiteral("Origin"), m_origin, QString());
    }

private:
    QString m_origin = QStringLiteral("created");
};

class TestControlLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlLibrary_iid FILE "testcontrols.json")
};

// The library's one control server is built on the first call and reused after that. It maps the
// identifier to a factory that creates each TestControl as a child of the given parent widget.
ControlServer &LibraryControlServer()
{
    static ControlServer instance({{QStringLiteral("Quorvin.TestControl"),
                                    [](QWidget *parent) { return new TestControl(parent); }}});
    return instance;
}

#include "testcontrols.moc"
