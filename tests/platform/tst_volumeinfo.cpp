// The volume of a path: its mount point as the drive, its size and free space in 64-bit
// counts, a path not yet there taken on its nearest folder's volume, and the kind of
// device from the file system and the kernel's removable flag.
#include "platform/volumeinfo.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each slot is one Qt Test case; driveType runs once for every row that driveType_data adds.
class TestVolumeInfo : public QObject
{
    Q_OBJECT

private slots:
    void driveType_data();
    void driveType();
    void driveTypeOfADeviceNamedByALink();
    void volumeOfAMountedFolder();
    void volumeOfNothing();
};

void TestVolumeInfo::driveType_data()
{
    // Each row gives a mount's file-system name, its device field and the type expected: the RAM
    // and network rows are told by the file-system name whatever the device says, while the ext4
    // and vfat rows depend on the fake block folder that driveType builds.
    QTest::addColumn<QByteArray>("fileSystem");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<DriveType>("type");
    QTest::newRow("tmpfs") << QByteArray("tmpfs") << QByteArray("tmpfs") << DriveType::RamDisk;
    QTest::newRow("ramfs") << QByteArray("ramfs") << QByteArray("none") << DriveType::RamDisk;
    QTest::newRow("nfs") << QByteArray("nfs4") << QByteArray("server:/export") << DriveType::Network;
    QTest::newRow("cifs") << QByteArray("cifs") << QByteArray("//server/share") << DriveType::Network;
    QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << QByteArray("me@host:") << DriveType::Network;
    QTest::newRow("cd") << QByteArray("iso9660") << QByteArray("/dev/sr0") << DriveType::CdRom;
    QTest::newRow("dvd") << QByteArray("udf") << QByteArray("/dev/sr0") << DriveType::CdRom;
    // sdb1 has no removable file of its own, so it can only be Removable through the 1 in its disk
    // sdb's folder, the parent of the folder its link points to.
    QTest::newRow("stick partition") << QByteArray("vfat") << QByteArray("/dev/sdb1") << DriveType::Removable;
    QTest::newRow("disk partition") << QByteArray("ext4") << QByteArray("/dev/sda2") << DriveType::Fixed;
    QTest::newRow("whole disk") << QByteArray("ext4") << QByteArray("/dev/sda") << DriveType::Fixed;
    // The fake block folder has no entry named x, so the device cannot be looked up and the type
    // stays Unknown.
    QTest::newRow("unknown device") << QByteArray("ext4") << QByteArray("/dev/mapper/x") << DriveType::Unknown;
    QTest::newRow("overlay") << QByteArray("overlay") << QByteArray("overlay") << DriveType::Unknown;
}

void TestVolumeInfo::driveType()
{
    QFETCH(QByteArray, fileSystem);
    QFETCH(QByteArray, device);
    QFETCH(DriveType, type);
    // A small copy of the kernel's block device folder: a removable stick sdb with its
    // partition sdb1, and a fixed disk sda with sda2.
    QTemporaryDir sys;
    const QString block = sys.filePath(QStringLiteral("class/block"));
    const QString devices = sys.filePath(QStringLiteral("devices"));
    // Makes devices/sda/sda1 and devices/sdb/sdb1 and writes each disk's removable flag, 1 only
    // for sdb.
    for (const char *disk : {"sda", "sdb"}) {
        QVERIFY(QDir().mkpath(devices + u'/' + QLatin1String(disk) + u'/' + QLatin1String(disk) + u'1'));
        QFile flag(devices + u'/' + QLatin1String(disk) + QStringLiteral("/removable"));
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.write(qstrcmp(disk, "sdb") == 0 ? "1\n" : "0\n");
    }
    QVERIFY(QDir().mkpath(devices + QStringLiteral("/sda/sda2")));
    QVERIFY(QDir().mkpath(block));
    // class/block holds links into devices, as the kernel's own folder does; only sda, sda2 and
    // sdb1 get one, so neither sdb nor sda1 can be found by name.
    QVERIFY(QFile::link(devices + QStringLiteral("/sda"), block + QStringLiteral("/sda")));
    QVERIFY(QFile::link(devices + QStringLiteral("/sda/sda2"), block + QStringLiteral("/sda2")));
    QVERIFY(QFile::link(devices + QStringLiteral("/sdb/sdb1"), block + QStringLiteral("/sdb1")));
    QCOMPARE(DriveTypeFor(fileSystem, device, block), type);
}

void TestVolumeInfo::driveTypeOfADeviceNamedByALink()
{
    // As /dev/mapper/… and /dev/disk/by-uuid/… lead to the kernel's own device names.
    QTemporaryDir root;
    const QString block = root.filePath(QStringLiteral("class/block"));
    QVERIFY(QDir().mkpath(block + QStringLiteral("/dm-0")));
    QFile flag(block + QStringLiteral("/dm-0/removable"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.write("0\n");
    flag.close();
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("dev/mapper"))));
    // An empty file, so that the link below leads somewhere real and can be followed to the name
    // dm-0.
    QVERIFY(writeFile(root.filePath(QStringLiteral("dev/dm-0")), QByteArray()));
    const QString link = root.filePath(QStringLiteral("dev/mapper/vg-home"));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("dev/dm-0")), link));
    // encodeName gives the link's path as local 8-bit bytes, the type the device argument takes.
    QCOMPARE(DriveTypeFor("ext4", QFile::encodeName(link), block), DriveType::Fixed);
    // A path that does not exist cannot be followed to a kernel name, so its type is Unknown.
    QCOMPARE(DriveTypeFor("ext4", QFile::encodeName(root.filePath(QStringLiteral("dev/mapper/gone"))), block),
             DriveType::Unknown);
}

void TestVolumeInfo::volumeOfAMountedFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("volume"));
    // 8 GiB is 8,589,934,592 bytes, twice 4,294,967,296, the first value a 32-bit unsigned count
    // cannot hold.
    constexpr qint64 size = 8LL * 1024 * 1024 * 1024; // more than 32 bits can count; costs nothing unwritten
    TmpfsMount mount(folder, size);
    SKIP_UNLESS_MOUNTED(mount);
    // The second path does not exist; it must report the same volume as folder, its nearest
    // existing ancestor.
    for (const QString &path : {folder, folder + QStringLiteral("/not/yet/there")}) {
        const VolumeInfo volume = VolumeOf(path);
        QVERIFY(volume.valid);
        // The drive is compared with the canonical path in native separators, so a temporary
        // folder reached through a link still matches.
        QCOMPARE(volume.drive, QDir::toNativeSeparators(QDir(folder).canonicalPath()));
        QCOMPARE(volume.totalBytes, size);
        // On a fresh tmpfs nothing is used or reserved, so available and free both equal the
        // total.
        QCOMPARE(volume.availableBytes, size);
        QCOMPARE(volume.freeBytes, size);
        QCOMPARE(volume.type, DriveType::RamDisk);
    }
}

void TestVolumeInfo::volumeOfNothing()
{
    // An empty path has no volume: valid is false and the sizes are zero.
    const VolumeInfo volume = VolumeOf(QString());
    QVERIFY(!volume.valid);
    QCOMPARE(volume.totalBytes, 0);
    QCOMPARE(volume.availableBytes, 0);
}

QTEST_APPLESS_MAIN(TestVolumeInfo)
#include "tst_volumeinfo.moc"
