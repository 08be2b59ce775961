// What the system knows about the volume that holds a path: its "drive" (the mount
// point, such as "/" or "/home"), its size, the room left for the current user, and
// what kind of device it is.
#pragma once

#include <QByteArray>
#include <QString>

enum class DriveType { Unknown, Removable, Fixed, Network, CdRom, RamDisk };

struct VolumeInfo
{
    bool valid = false;     // false when the system could not answer; the counts are then 0
    QString drive;          // the mount point
    qint64 totalBytes = 0;
    qint64 availableBytes = 0; // what the current user may still write (quotas and reserve applied)
    qint64 freeBytes = 0;      // free on the volume as a whole
    DriveType type = DriveType::Unknown;
};

// The volume of path; a path that does not exist (yet) is taken to be on the volume of
// its nearest existing parent folder. An empty path names no volume.
VolumeInfo VolumeOf(const QString &path);

// The kind of a volume from its file system and device: RAM disks and network file
// systems by their type, CDs by theirs, block devices (a device given as a path, links
// followed) as removable or fixed by the kernel's "removable" flag under sysBlockRoot
// (a /sys/class/block layout); anything else, such as an overlay, is unknown.
DriveType DriveTypeFor(const QByteArray &fileSystemType, const QByteArray &device,
                       const QString &sysBlockRoot = QStringLiteral("/sys/class/block"));
