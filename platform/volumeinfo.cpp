// Volume information from QStorageInfo and the kernel's block device folder.
#include "platform/volumeinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool isNetworkFileSystem(const QByteArray &type)
{
    static const QList<QByteArray> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs",
                                              "9p",  "ceph", "glusterfs", "lustre", "davfs", "coda"};
    return network.contains(type) || type.startsWith("fuse.sshfs") || type == "sshfs";
}

// "1" or "0" from the removable flag of a block device or of the disk a partition is on.
std::optional<bool> removableFlag(const QString &entry)
{
    const QString device = QFileInfo(entry).canonicalFilePath();
    if (device.isEmpty())
        return std::nullopt;
    for (const QString &folder : {device, QFileInfo(device).path()}) {
        QFile flag(folder + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false; // a block device without the flag is a fixed one
}

QString nearestExistingFolder(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    if (info.isRelative())
        info.setFile(QDir::current(), info.filePath());
    QString candidate = info.absoluteFilePath();
    while (!QFileInfo::exists(candidate)) {
        const QString parent = QFileInfo(candidate).path();
        if (parent == candidate)
            return {};
        candidate = parent;
    }
    return candidate;
}

} // namespace

DriveType DriveTypeFor(const QByteArray &fileSystemType, const QByteArray &device, const QString &sysBlockRoot)
{
    if (fileSystemType == "tmpfs" || fileSystemType == "ramfs")
        return DriveType::RamDisk;
    if (isNetworkFileSystem(fileSystemType))
        return DriveType::Network;
    if (fileSystemType == "iso9660" || fileSystemType == "udf")
        return DriveType::CdRom;
    if (device.startsWith('/')) {
        // A device named through a link (/dev/mapper/…, /dev/disk/by-uuid/…) is known to
        // the kernel by the name the link leads to, such as dm-0 or sda1.
        const QFileInfo node(QFile::decodeName(device));
        const QString resolved = node.canonicalFilePath();
        const QString name = QFileInfo(resolved.isEmpty() ? node.filePath() : resolved).fileName();
        if (const auto removable = removableFlag(sysBlockRoot + u'/' + name))
            return *removable ? DriveType::Removable : DriveType::Fixed;
    }
    return DriveType::Unknown;
}

VolumeInfo VolumeOf(const QString &path)
{
    const QString folder = nearestExistingFolder(path);
    if (folder.isEmpty())
        return {};
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return {};
    VolumeInfo info;
    info.valid = true;
    info.drive = QDir::toNativeSeparators(storage.rootPath());
    info.totalBytes = storage.bytesTotal();
    info.availableBytes = storage.bytesAvailable();
    info.freeBytes = storage.bytesFree();
    info.type = DriveTypeFor(storage.fileSystemType(), storage.device());
    return info;
}
