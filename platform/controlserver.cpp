// Control factories with a count of living instances, and registration in the
// per-user store.
#include "platform/controlserver.h"

#include <QWidget>

// Wraps one control class and counts the controls it makes in a counter shared by all the server's
// factories.
class ControlServer::Factory final : public ControlClassFactory
{
public:
    Factory(ControlClass controlClass, std::shared_ptr<int> liveInstances)
        : m_class(std::move(controlClass))
        , m_liveInstances(std::move(liveInstances))
    {
    }

    const QString &identifier() const { return m_class.identifier; }

    // When the class's create function returns null, the counter is left unchanged.
    QWidget *createInstance(QWidget *parent) override
    {
        QWidget *control = m_class.create(parent);
        if (!control)
            return nullptr;
        // Counting up here and down on destroyed keeps the count equal to the number of living
        // controls.
        ++*m_liveInstances;
        // The counter is shared, not the server: a control may outlive the server
        // when the program tears down its statics before its last window.
        QObject::connect(control, &QObject::destroyed, [counter = m_liveInstances] { --*counter; });
        return control;
    }

private:
    ControlClass m_class;
    std::shared_ptr<int> m_liveInstances;
};

// Every factory gets the same counter, so canUnloadNow sees the controls of all classes.
ControlServer::ControlServer(const QList<ControlClass> &classes)
    : m_liveInstances(std::make_shared<int>(0))
{
    for (const ControlClass &controlClass : classes)
        m_factories.append(new Factory(controlClass, m_liveInstances));
}

// Only the factories are deleted; living controls keep the counter alive through their lambdas'
// captured copies.
ControlServer::~ControlServer()
{
    qDeleteAll(m_factories);
}

QStringList ControlServer::identifiers() const
{
    QStringList identifiers;
    for (const Factory *factory : m_factories)
        identifiers.append(factory->identifier());
    return identifiers;
}

// With two classes whose identifiers differ only in case, the one listed first is always returned.
ControlClassFactory *ControlServer::classObject(const QString &identifier) const
{
    for (Factory *factory : m_factories) {
        if (factory->identifier().compare(identifier, Qt::CaseInsensitive) == 0)
            return factory;
    }
    return nullptr;
}

bool ControlServer::registerServer(const QString &libraryPath, UserStore store) const
{
    if (libraryPath.isEmpty())
        return false;
    bool allWritten = true;
    for (const QString &identifier : identifiers())
        allWritten = store.write(controlClassKey(identifier), ControlLibraryValueName, libraryPath) && allWritten;
    return allWritten;
}

bool ControlServer::unregisterServer(UserStore store) const
{
    bool allRemoved = true;
    for (const QString &identifier : identifiers())
        allRemoved = store.removeKey(controlClassKey(identifier)) && allRemoved;
    return allRemoved;
}
