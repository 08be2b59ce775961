// Replacing a file as a whole keeps its old content whenever the new one cannot be
// written completely, however small the write.
#include "platform/wholefile.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesContent();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
};

// Replacing twice, the second time with longer content, must leave exactly the second bytes and,
// counting hidden files too, no other file beside settings.
void TestWholeFile::replacesContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings"));
    QCOMPARE(ReplaceWholeFile(path, "first"), std::nullopt);
    QCOMPARE(ReplaceWholeFile(path, "second, longer"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("second, longer"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});

    // A missing parent folder is an error, PathNotFound; it is not created.
    const auto noFolder = ReplaceWholeFile(dir.filePath(QStringLiteral("gone/settings")), "x");
    QVERIFY(noFolder);
    QCOMPARE(noFolder->number, int(RuntimeError::PathNotFound));
}

void TestWholeFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("number");
    // A short write fits a buffer and would only fail when flushed: it must fail all the same.
    QTest::newRow("full disk, a few bytes") << false << 3 << int(RuntimeError::DiskFull);
    // 128 KiB is twice the whole 64 KiB volume, so the write fails however it is buffered.
    QTest::newRow("full disk, more than the volume") << false << 128 * 1024 << int(RuntimeError::DiskFull);
    QTest::newRow("read-only volume") << true << 3 << int(RuntimeError::PermissionDenied);
}

void TestWholeFile::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, readOnly);
    QFETCH(int, length);
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("small"));
    // A 64 KiB tmpfs, small enough to fill.
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = folder + QStringLiteral("/user.reg");
    const QByteArray before("[Software\\Quorvin]\r\n\"KF\"=dword:00000001\r\n");
    QVERIFY(writeFile(path, before));
    // The old file is written before the volume turns read-only or fills, so there is content to
    // keep.
    if (readOnly)
        QVERIFY(disk.remountReadOnly());
    else // fill the volume up to its last few bytes
        static_cast<void>(writeFile(folder + QStringLiteral("/filler"), QByteArray(64 * 1024, 'f')));

    // The new content is the old plus length bytes, so it is always longer than what is on disk.
    const auto error = ReplaceWholeFile(path, before + QByteArray(length, 'x'));
    QVERIFY(error);
    QCOMPARE(error->number, number);
    // The description must name the file; QVERIFY2 prints it if not.
    QVERIFY2(error->description.contains(path), qPrintable(error->description));
    QCOMPARE(readFile(path), before);
    // Apart from the filler, only user.reg may remain: a failed replace leaves no partial or
    // temporary file.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.removeOne(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{"user.reg"});
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
