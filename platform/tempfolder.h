// The system's folders for files that a program keeps for a while: the temporary
// folder, the default home of split pieces, and the folder of per-user state, the
// default home of the log.
#pragma once

#include <QString>

// The temporary folder in native form, without a trailing separator (unless it is a root).
QString TempFolder();

// The folder for what a program keeps per user between runs, such as logs:
// $XDG_STATE_HOME, or ~/.local/state when that is unset or not an absolute path (the
// rule of the XDG base directories). On Windows the user's local application data.
QString UserStateFolder();

// Creates folder with every missing folder on its way, each readable by the user only.
// True when the folder exists afterwards.
bool MakePrivateFolder(const QString &folder);
