// The contract between a host and a control library: how a library announces its
// controls, the four entry points it exports and where registration is kept.
//
// A control library is a shared library that is also a Qt plugin. Its plugin metadata
// (the JSON file named in Q_PLUGIN_METADATA, with IID ControlLibrary_iid) lists the
// programmatic identifiers of its controls:
//
//     {"identifiers": ["Vendor.ControlName"]}
//
// so that a host can tell which library provides an identifier without loading it.
// The library exports, with C linkage, the four entry points declared below; the
// ControlServer class implements them. A host creates controls through ControlHost.
//
// Registration records, for every identifier, the library's path in the per-user
// store: key "Software\Classes\<identifier>", text value "Library".
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The IID of Q_PLUGIN_METADATA in a control library (a macro, for moc).
#define ControlLibrary_iid "org.quorvin.ControlLibrary/1.0"
inline constexpr char ControlLibraryIdentifiersKey[] = "identifiers";

inline QString controlClassKey(const QString &identifier)
{
    return QStringLiteral("Software\\Classes\\") + identifier;
}
inline const QString ControlLibraryValueName = QStringLiteral("Library");

// Makes new instances of one control class. Owned by the library; lives as long as it.
class ControlClassFactory
{
public:
    // A new control, a child of parent (a top-level widget when parent is null).
    virtual QWidget *createInstance(QWidget *parent) = 0;

protected:
    ~ControlClassFactory() = default;
};

extern "C" {
// The factory of the control with the given identifier, or null when this library has none.
Q_DECL_EXPORT ControlClassFactory *DllGetClassObject(const QString &identifier);
// True when no control made by this library's factories is alive, so it may be unloaded.
Q_DECL_EXPORT bool DllCanUnloadNow();
// Records every identifier of the library with the library's path; true on success.
Q_DECL_EXPORT bool DllRegisterServer();
// Removes the records of every identifier of the library; true on success.
Q_DECL_EXPORT bool DllUnregisterServer();
}

using DllGetClassObjectFunction = decltype(&DllGetClassObject);
using DllCanUnloadNowFunction = decltype(&DllCanUnloadNow);
using DllRegisterServerFunction = decltype(&DllRegisterServer);
using DllUnregisterServerFunction = decltype(&DllUnregisterServer);
