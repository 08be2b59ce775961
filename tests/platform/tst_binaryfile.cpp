// File access errors carry the classic numbers that the user is shown.
#include "platform/binaryfile.h"
#include "tests/support/tmpfsmount.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestBinaryFile : public QObject
{
    Q_OBJECT

private slots:
    void openErrors_data();
    void openErrors();
    void readingPastTheEnd();
    void readOnlyVolume();
};

// Each row gives a path inside a fresh temporary folder, the mode to open it in, and the error
// number that open must report. "." names the temporary folder itself, so creating it as a file
// must fail.
void TestBinaryFile::openErrors_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number");
    QTest::newRow("missing file") << "missing.bin" << int(BinaryFile::Mode::Read) << 53;
    QTest::newRow("missing folder") << "nofolder/x.bin" << int(BinaryFile::Mode::Read) << 76;
    QTest::newRow("create in missing folder") << "nofolder/x.bin" << int(BinaryFile::Mode::CreateOrTruncate) << 76;
    QTest::newRow("folder as file") << "." << int(BinaryFile::Mode::CreateOrTruncate) << 75;
}

void TestBinaryFile::openErrors()
{
    QFETCH(QString, relativePath);
    QFETCH(int, mode);
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString path = dir.filePath(relativePath);
    BinaryFile file;
    const auto error = file.open(path, BinaryFile::Mode(mode));
    QVERIFY(error);
    QCOMPARE(error->number, number);
    // The number alone is not enough: the user's text must end with ": " followed by the full path
    // that failed.
    QVERIFY2(error->description.endsWith(QStringLiteral(": ") + path), qPrintable(error->description));
    QVERIFY(!file.isOpen());
}

// Only three bytes are on disk, so readExactly for four must report an error rather than hand back
// a short read.
void TestBinaryFile::readingPastTheEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.bin"));
    QFile data(path);
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write("abc");
    data.close();

    BinaryFile file;
    QCOMPARE(file.open(path, BinaryFile::Mode::Read), std::nullopt);
    char buffer[4];
    const auto error = file.readExactly(buffer, 4);
    QVERIFY(error);
    QCOMPARE(error->number, 62);
}

void TestBinaryFile::readOnlyVolume()
{
    QTemporaryDir dir;
    // A small tmpfs is mounted under the temporary folder, and the test is skipped where mounting
    // is not possible.
    TmpfsMount disk(dir.filePath(QStringLiteral("ro")), 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString existing = dir.filePath(QStringLiteral("ro/old.bin"));
    BinaryFile file;
    // The old file must be created while the volume is still writable, so that removing it can be
    // tried after the remount.
    QCOMPARE(file.open(existing, BinaryFile::Mode::CreateOrTruncate), std::nullopt);
    QCOMPARE(file.close(), std::nullopt);
    QVERIFY(disk.remountReadOnly());

    // Once the volume is read-only, creating a new file and removing the old one both report the
    // same number, and the old file stays in place.
    QCOMPARE(file.open(dir.filePath(QStringLiteral("ro/new.bin")), BinaryFile::Mode::CreateOrTruncate)->number, 70);
    QCOMPARE(BinaryFile::remove(existing)->number, 70);
    QVERIFY(BinaryFile::exists(existing));
}

QTEST_GUILESS_MAIN(TestBinaryFile)
#include "tst_binaryfile.moc"
