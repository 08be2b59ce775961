// What the library asks of the operating system: the folder it was loaded from and
// the help viewer.
#pragma once

#include <QString>

namespace Lumivane {

// The folder that holds the library file (empty when it cannot be told).
QString LibraryFolder();

// Shows the topic (a page name such as "Lumiframe.html") of a Qt help file in a help
// window of its own, with no owner. A missing or unreadable file, or a missing topic,
// shows nothing and is not reported.
void ShowHelpTopic(const QString &helpFile, const QString &topic);

} // namespace Lumivane
