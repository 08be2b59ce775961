// The rule for the log folder: the log must lie on a local fixed disk. A folder on any
// other kind of volume is refused with a message that names the kind.
#pragma once

#include "platform/volumeinfo.h"

#include <QString>

// The German name of a kind of volume: "Festplatte", "Netzwerk", "RAM Disk" …
QString DriveTypeText(DriveType type);

struct LogDriveCheck
{
    bool fixedDisk = false;
    QString typeText; // the kind of the folder's volume, as DriveTypeText names it
};

// Judges the volume of folder; an empty folder stands for the current folder.
LogDriveCheck LogDriveIsFixedDisk(const QString &folder);

// The refusal of a log folder on a volume of the kind typeText, on two lines.
QString LogDriveRefusalText(const QString &typeText);
