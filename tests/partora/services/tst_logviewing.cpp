// What the log viewer and the options dialog need of the log without a window: reading
// the whole log (UTF-8 and Windows-1252 lines alike), and the rule that the log folder
// lie on a local fixed disk, judged on real volumes, with its refusal text.
#include "partora/services/logdrive.h"
#include "partora/services/logreading.h"
#include "tests/partora/logsamples.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Runs without a QApplication (QTEST_APPLESS_MAIN), so every check here works on files and volumes
// only, with no window and no event loop.
class TestLogViewing : public QObject
{
    Q_OBJECT

private slots:
    void readLogFile_data();
    void readLogFile();
    void unreadableLogIsAnError();
    void driveTypeTexts();
    void logFolderOnARamDiskIsRefused();
    void logFolderOnALocalDisk();
    void refusalText();
};

void TestLogViewing::readLogFile_data()
{
    addLogSampleRows(QStringLiteral("\r\n"));
}

// Each row from addLogSampleRows uses CRLF line ends; a row whose content is empty writes no file
// at all, so that row shows that a log which does not exist yet reads as text with no error.
void TestLogViewing::readLogFile()
{
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(QString, text);
    QTemporaryDir folder;
    // QTemporaryDir deletes the folder and the log inside it when the test returns, so no row sees
    // a file left by another.
    const QString path = folder.filePath(QStringLiteral("$$$Partora.log"));
    if (content)
        QVERIFY(writeFile(path, *content));
    const LogFileText log = ReadLogFile(path);
    QVERIFY(!log.error);
    QCOMPARE(log.text, text);
}

void TestLogViewing::unreadableLogIsAnError()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("$$$Partora.log"));
    // Making a folder at the log's path makes opening it as a file fail, which gives a read error
    // without changing any permissions.
    QVERIFY(QDir().mkdir(path)); // a folder where the log should be
    const LogFileText log = ReadLogFile(path);
    QVERIFY(log.error);
    // The error carries the file-access number and names the path, and no partial text comes back
    // along with it.
    QCOMPARE(log.error->number, int(RuntimeError::PathFileAccessError));
    QVERIFY(log.error->description.contains(path));
    QVERIFY(log.text.isEmpty());
}

void TestLogViewing::driveTypeTexts()
{
    // Each DriveType value paired with the exact text DriveTypeText must return for it.
    const std::pair<DriveType, const char *> names[] = {
        {DriveType::Unknown, "Unbekannt"}, {DriveType::Removable, "Removable"}, {DriveType::Fixed, "Festplatte"},
        {DriveType::Network, "Netzwerk"},  {DriveType::CdRom, "CD-ROM"},        {DriveType::RamDisk, "RAM Disk"},
    };
    for (const auto &[type, name] : names)
        QCOMPARE(DriveTypeText(type), QString::fromUtf8(name));
}

void TestLogViewing::logFolderOnARamDiskIsRefused()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ram"));
    // 1024 * 1024 is the size given to the mount, one MiB.
    TmpfsMount mount(folder, 1024 * 1024);
    SKIP_UNLESS_MOUNTED(mount);
    // The second path does not exist yet but is still judged as lying on the RAM disk, so a log
    // folder that will only be created later is checked by the volume it would be on.
    for (const QString &path : {folder, folder + QStringLiteral("/logs/not-yet-there")}) {
        const LogDriveCheck check = LogDriveIsFixedDisk(path);
        QVERIFY(!check.fixedDisk);
        QCOMPARE(check.typeText, QStringLiteral("RAM Disk"));
    }
    // An empty answer stands for the current folder.
    const QString before = QDir::currentPath();
    // The current folder is changed only for this one call and is restored before the comparison,
    // because a failing QCOMPARE returns at once and would otherwise leave later tests inside the
    // mount.
    QVERIFY(QDir::setCurrent(folder));
    const LogDriveCheck current = LogDriveIsFixedDisk(QString());
    QDir::setCurrent(before);
    QCOMPARE(current.typeText, QStringLiteral("RAM Disk"));
}

void TestLogViewing::logFolderOnALocalDisk()
{
    QTemporaryDir dir;
    // The fixed-disk case can only be shown where the temporary folder really is on a local disk;
    // anywhere else the test skips instead of failing.
    if (VolumeOf(dir.path()).type != DriveType::Fixed)
        QSKIP("the temporary folder is not on a local disk here");
    const LogDriveCheck check = LogDriveIsFixedDisk(dir.path());
    QVERIFY(check.fixedDisk);
    QCOMPARE(check.typeText, QStringLiteral("Festplatte"));
}

void TestLogViewing::refusalText()
{
    // The drive type text passed in appears unchanged in the second line, after the fixed request
    // line.
    QCOMPARE(LogDriveRefusalText(QStringLiteral("Netzwerk")),
             QStringLiteral("bitte wählen Sie eine lokale Festplatte für Ihr Logfile aus!\n"
                            "Sie haben ein Laufwerk vom Typ: Netzwerk gewählt!"));
}

QTEST_APPLESS_MAIN(TestLogViewing)
#include "tst_logviewing.moc"
