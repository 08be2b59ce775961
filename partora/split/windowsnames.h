// How Windows, where the join script runs, reads a file name: it ignores case, drops
// trailing blanks and dots, and keeps device names (CON, NUL, COM1, …) for its devices
// whatever extension follows. A name that Windows would change cannot be joined back
// under itself, and two names that Windows reads alike are one file there.
#pragma once

#include <QString>

// Whether Windows would drop something at the end of the name: a blank or a dot.
bool EndsInBlankOrDot(const QString &fileName);

// Whether the name stands for a device on Windows (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, CONIN$, CONOUT$), in any case and with any extensions: con.avi,
// aux.dat.avi, NUL.
bool IsWindowsDeviceName(const QString &fileName);

// Whether Windows takes the two file names for one file: equal but for case and
// trailing blanks and dots.
bool SameNameOnWindows(const QString &fileName, const QString &otherName);

// Whether the path names exactly the file it was decoded from: a name whose bytes are
// not valid in the file system's encoding reads with replacement characters, which
// would name another file (or none) when encoded again.
bool RoundTripsThroughFileSystem(const QString &path);

// Whether the name leaves no room, within Windows' classic path limit of 260
// characters with its closing NUL, for a short folder such as C:\Users\Public\: the
// join would then fail in almost any folder there.
bool LongForWindowsPath(const QString &fileName);
