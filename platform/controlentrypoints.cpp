// The four entry points of a control library. Built into every control library (see
// control_library_entry_points() in platform/CMakeLists.txt), which defines
// LibraryControlServer() with its control classes.
#include "platform/controlserver.h"
#include "platform/librarypath.h"

namespace {

// An object of the library itself, by which the library finds its own file.
const int AnchorInLibrary = 0;

} // namespace

ControlClassFactory *DllGetClassObject(const QString &identifier)
{
    return LibraryControlServer().classObject(identifier);
}

bool DllCanUnloadNow()
{
    return LibraryControlServer().canUnloadNow();
}

bool DllRegisterServer()
{
    return LibraryControlServer().registerServer(modulePathContaining(&AnchorInLibrary));
}

bool DllUnregisterServer()
{
    return LibraryControlServer().unregisterServer();
}
