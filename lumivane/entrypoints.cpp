// The library as a control library: its plugin metadata names "Lumivax.Lumiframe",
// and its four entry points create, count and register the label.
#include "lumivane/lumiframe.h"
#include "platform/controlserver.h"
#include "platform/librarypath.h"

// Carries the plugin metadata by which hosts find the library without loading it.
class LumivaneControlLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlLibrary_iid FILE "lumivane.json")
};

namespace {

ControlServer &server()
{
    static ControlServer instance({{QStringLiteral("Lumivax.Lumiframe"),
                                    [](QWidget *parent) { return new Lumiframe(parent); }}});
    return instance;
}

const int AnchorInLibrary = 0;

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
    return server().registerServer(modulePathContaining(&AnchorInLibrary));
}

bool DllUnregisterServer()
{
    return server().unregisterServer();
}

#include "entrypoints.moc"
