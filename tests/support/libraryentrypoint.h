// An exported function of a control library, looked up by name, for the tests that
// call a library's entry points the way the system does.
#pragma once

#include <QLibrary>
#include <QString>

template<typename Function>
Function libraryEntryPoint(const QString &libraryPath, const char *name)
{
    return reinterpret_cast<Function>(QLibrary(libraryPath).resolve(name));
}
