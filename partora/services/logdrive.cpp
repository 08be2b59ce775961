// Judging the volume of a log folder.
#include "partora/services/logdrive.h"

#include <QDir>

QString DriveTypeText(DriveType type)
{
    // Every kind of volume returns here; the empty string after the switch is reached only for a
    // value outside the enum.
    switch (type) {
    case DriveType::Unknown: return QStringLiteral("Unbekannt");
    case DriveType::Removable: return QStringLiteral("Removable");
    case DriveType::Fixed: return QStringLiteral("Festplatte");
    case DriveType::Network: return QStringLiteral("Netzwerk");
    case DriveType::CdRom: return QStringLiteral("CD-ROM");
    case DriveType::RamDisk: return QStringLiteral("RAM Disk");
    }
    return {};
}

LogDriveCheck LogDriveIsFixedDisk(const QString &folder)
{
    // Only Fixed passes: Unknown and every other kind are refused, and their name is kept for the
    // refusal text.
    const DriveType type = VolumeOf(folder.isEmpty() ? QDir::currentPath() : folder).type;
    return {type == DriveType::Fixed, DriveTypeText(type)};
}

QString LogDriveRefusalText(const QString &typeText)
{
    // typeText is placed between two fixed German phrases, after the line break.
    return QStringLiteral("bitte wählen Sie eine lokale Festplatte für Ihr Logfile aus!\nSie haben ein Laufwerk vom Typ: ")
           + typeText + QStringLiteral(" gewählt!");
}
