// The control library's face to its hosts: the plugin metadata that names its control
// "Orvalin.roTextBox" and the four entry points by which a host creates the control
// and the system registers the library.
#include "kestin/control/rotextbox.h"
#include "platform/controlserver.h"
#include "platform/librarypath.h"

#include <QObject>

class KestinLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlLibrary_iid FILE "kestin.json")
};

namespace {

ControlServer &server()
{
    static ControlServer instance({{QStringLiteral("Orvalin.roTextBox"),
                                    [](QWidget *parent) { return new roTextBox(parent); }}});
    return instance;
}

// Any object of the library, to find the library's file.
const int anchor = 0;

} // namespace

ControlClassFactory *DllGetClassObject(const QString &identifier)
{
    return server().classObject(identifier);
}

bool DllCanUnloadNow()
{
    return server().canUnloadNow();
}

bool DllRegisterServer()
{
    return server().registerServer(modulePathContaining(&anchor));
}

bool DllUnregisterServer()
{
    return server().unregisterServer();
}

#include "library.moc"
