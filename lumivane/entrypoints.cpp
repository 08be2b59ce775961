// The library as a control library: its plugin metadata names "Lumivax.Lumiframe",
// and its server makes the labels that its four entry points hand out.
#include "lumivane/lumiframe.h"
#include "platform/controlserver.h"

namespace Lumivane {

// Carries the plugin metadata by which hosts find the library without loading it.
class LumivaneControlLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlLibrary_iid FILE "lumivane.json")
};

} // namespace Lumivane

ControlServer &LibraryControlServer()
{
    static ControlServer instance({{QStringLiteral("Lumivax.Lumiframe"),
                                    [](QWidget *parent) { return new Lumivane::Lumiframe(parent); }}});
    return instance;
}

#include "entrypoints.moc"
