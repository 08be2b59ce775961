// The library side of control hosting: a control library keeps one ControlServer
// with its control classes and implements its four entry points through it:
//
//     ControlServer &server()
//     {
//         static ControlServer instance({{QStringLiteral("Vendor.Name"),
//                                         [](QWidget *parent) { return new Name(parent); }}});
//         return instance;
//     }
//     int anchor; // any object of the library, to find the library's file
//
//     ControlClassFactory *DllGetClassObject(const QString &id) { return server().classObject(id); }
//     bool DllCanUnloadNow() { return server().canUnloadNow(); }
//     bool DllRegisterServer() { return server().registerServer(modulePathContaining(&anchor)); }
//     bool DllUnregisterServer() { return server().unregisterServer(); }
//
// The library should be linked with control_library_settings() (platform/CMakeLists.txt)
// so that the copy of this code inside it stays its own.
#pragma once

#include "platform/controllibrary.h"
#include "platform/userstore.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ControlServer
{
public:
    struct ControlClass
    {
        QString identifier;
        std::function<QWidget *(QWidget *parent)> create;
    };

    explicit ControlServer(const QList<ControlClass> &classes);
    ~ControlServer();
    ControlServer(const ControlServer &) = delete;
    ControlServer &operator=(const ControlServer &) = delete;

    QStringList identifiers() const;
    // The factory for identifier (matched without regard to case), or null.
    ControlClassFactory *classObject(const QString &identifier) const;
    // Controls made by the factories that have not been destroyed yet.
    int liveInstanceCount() const { return *m_liveInstances; }
    bool canUnloadNow() const { return liveInstanceCount() == 0; }

    // Records every identifier with libraryPath in store; false when a write failed
    // (or the path is unknown).
    bool registerServer(const QString &libraryPath, UserStore store = UserStore()) const;
    // Removes the record of every identifier; false when the store could not be written.
    bool unregisterServer(UserStore store = UserStore()) const;

private:
    class Factory;

    std::shared_ptr<int> m_liveInstances;
    QList<Factory *> m_factories;
};
