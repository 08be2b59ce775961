// The control library's face to its hosts: the plugin metadata that names its control
// "Orvalin.roTextBox", and the server behind the four entry points by which a host
// creates the control and the system registers the library.
#include "kestin/control/rotextbox.h"
#include "platform/controlserver.h"

#include <QObject>

namespace Kestin {

class KestinLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlLibrary_iid FILE "kestin.json")
};

} // namespace Kestin

ControlServer &LibraryControlServer()
{
    static ControlServer instance({{QStringLiteral("Orvalin.roTextBox"),
                                    [](QWidget *parent) { return new Kestin::roTextBox(parent); }}});
    return instance;
}

#include "library.moc"
