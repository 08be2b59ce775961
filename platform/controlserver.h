// The library side of control hosting: a control library keeps one ControlServer
// with its control classes, returned by its LibraryControlServer():
//
//     ControlServer &LibraryControlServer()
//     {
//         static ControlServer instance({{QStringLiteral("Vendor.Name"),
//                                         [](QWidget *parent) { return new Name(parent); }}});
//         return instance;
//     }
//
// and control_library_entry_points() (platform/CMakeLists.txt) builds the four entry
// points into the library on top of it. The library should be linked with
// control_library_settings() so that the copy of this code inside it stays its own.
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
    // True when every control made by the factories has been destroyed.
    bool canUnloadNow() const { return *m_liveInstances == 0; }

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

// The control library's server, defined by each control library.
ControlServer &LibraryControlServer();
