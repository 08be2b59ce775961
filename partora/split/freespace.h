// The free-space rule: the volume of the split folder must have more room, in whole
// KB, than the source occupies. A refusal comes with a log line and a report of the
// volume's size, its free space and the source's size, in the current language.
#pragma once

#include "partora/services/language.h"

#include <QString>

struct FreeSpaceCheck
{
    bool enough = false;
    QString logLine; // only for a refusal
    QString message; // only for a refusal; lines separated by "\n"
};

// drive: the volume's name as the user knows it (its mount point); totalBytes and
// availableBytes: as the system reports them, 0 when it could not.
FreeSpaceCheck CheckFreeSpaceFor(const QString &drive, qint64 totalBytes, qint64 availableBytes,
                                 const QString &sourcePath, qint64 sourceLength, Language language);
