// The two lines of the target-drive window: how large the volume of the split folder is
// and how much of it the user may still fill, in whole megabytes grouped as the user's
// locale groups thousands.
#pragma once

#include "partora/services/language.h"
#include "platform/volumeinfo.h"

#include <QLocale>
#include <QString>

struct TargetDriveLines
{
    QString size;
    QString freeSpace;
};

// The lines for volume in language. A volume the system could not tell about gives the
// German lines with 0 MB, whatever the language.
TargetDriveLines TargetDriveLinesFor(const VolumeInfo &volume, Language language, const QLocale &locale = QLocale());
