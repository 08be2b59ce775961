// The log: where it goes and who may read it, the start and end records, the line
// format, a log that cannot be opened or is not a file of ours, a line cut short by a
// full disk, other instances appending to the same file, and names that try to break
// their line.
#include "partora/services/logfile.h"
#include "partora/services/operatingsystem.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permission bits of a file or folder, as in "ls -l" (0600, 0700).
int modeOf(const QString &path)
{
    // Keeps the set-user, set-group and sticky bits along with the permission bits, and drops the
    // file type. A failed stat gives -1, so a missing path never equals 0600 or 0700.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}


// The texts of the log's lines, after their time stamps; fails on a malformed line.
QStringList logTexts(const QString &path)
{
    QStringList texts;
    // The bytes are decoded with the locale's 8-bit encoding, so expected umlauts such as "früher"
    // match only when the test's locale and the log's bytes agree.
    const QString content = QString::fromLocal8Bit(readFile(path));
    // A non-empty log whose last line lacks CR LF comes back as one sentinel text. A line cut
    // short therefore fails every comparison instead of passing as a shorter line.
    if (!content.isEmpty() && !content.endsWith(QStringLiteral("\r\n")))
        return {QStringLiteral("<unterminated last line>")};
    // The stamp is whatever comes before the line's single tab, with at least one blank in it, so
    // "01.02.2002 10:00:00" and "3/2/2002 1:36:07 AM" both pass. The text after the tab is
    // captured: "01.01.2001 10:00:00\tfrüher" gives "früher".
    static const QRegularExpression line(QStringLiteral("^[^\\t\\r\\n]+ [^\\t\\r\\n]+\\t([^\\r\\n]*)$"));
    // SkipEmptyParts drops the empty piece after the final CR LF and also any blank line. That is
    // why manyWritersLeaveNoBlankLine looks for blank lines in the raw bytes instead.
    for (const QString &raw : content.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const auto match = line.match(raw);
        // A line that does not match is kept inside a marker, so a failed comparison shows the raw
        // line instead of silently losing it.
        texts << (match.hasMatch() ? match.captured(1) : QStringLiteral("<malformed: ") + raw + u'>');
    }
    return texts;
}

void setLogFolder(const QString &folder)
{
    // Stores the log folder in the user's settings; the cases then expect the log at LogFilePathIn
    // of this folder.
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Logfiles, SettingsValue::LogfilePath, folder);
}

} // namespace

// Each case gets a fresh folder, and HOME, the XDG config and state folders and TMPDIR all point
// inside it. The settings store and logs of one case therefore never reach the next.
class TestLogFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstLineGoesToTheUsersOwnFolder_data();
    void firstLineGoesToTheUsersOwnFolder();
    void linesFollowExistingContent_data();
    void linesFollowExistingContent();
    void missingFolderIsCreatedBeforeTheStartRecord_data();
    void missingFolderIsCreatedBeforeTheStartRecord();
    void nothingButOurOwnFileIsOpened_data();
    void nothingButOurOwnFileIsOpened();
    void lineAfterAFullDiskStartsAfresh();
    void endRecordRoundsTheSize_data();
    void endRecordRoundsTheSize();
    void endRecordNamesTheFolderStoredNow();
    void unopenableLogStaysClosedForTheRun();
    void endProgramWritesTheEndRecord();
    void secondInstanceNeverOverwritesLines();
    void manyWritersLeaveNoBlankLine();
    void namesCannotForgeALine_data();
    void namesCannotForgeALine();
    void storeTooLargeToGrowIsLoggedOnce();
    void timeStamp_data();
    void timeStamp();
    void windowsNames_data();
    void windowsNames();

private:
    QString m_systemTemp; // each case's own temporary folder is made here, not in the last one's
    // Replaced in init for each case; the previous QTemporaryDir is destroyed then and removes its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder TMPDIR points at, used as the log folder by cases that need a folder that already
    // exists.
    QString m_temp;
};

void TestLogFile::initTestCase()
{
    // Read once, before init changes TMPDIR, because QDir::tempPath follows TMPDIR and would
    // otherwise place each case's folder inside the last one's.
    m_systemTemp = QDir::tempPath();
}

void TestLogFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>(m_systemTemp + QStringLiteral("/tst_logfile-XXXXXX"));
    QVERIFY(m_dir->isValid());
    // These are set before anything touches settings or logs, so the settings store (config) and
    // the default log folder (state) both live inside the case's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    // TMPDIR is redirected too, so a log wrongly written to the temporary folder lands in m_temp,
    // where the first case checks that none appeared.
    m_temp = m_dir->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_temp));
    qputenv("TMPDIR", QFile::encodeName(m_temp));
}

void TestLogFile::firstLineGoesToTheUsersOwnFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome"); // XDG_STATE_HOME, "-" when not set
    QTest::addColumn<QString>("folder");       // below the test's folder
    // <dir> is replaced by the case's folder. A relative XDG_STATE_HOME counts as unset, so the
    // third row falls back to .local/state under HOME.
    QTest::newRow("state folder set") << QByteArray("<dir>/state") << "state/Quorvin/Partora";
    QTest::newRow("state folder not set") << QByteArray("-") << "home/.local/state/Quorvin/Partora";
    QTest::newRow("relative state folder is ignored") << QByteArray("state") << "home/.local/state/Quorvin/Partora";
}

void TestLogFile::firstLineGoesToTheUsersOwnFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    // "-" removes the variable that init set, so the fallback under HOME is what gets tested.
    if (stateHome == "-")
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome.replace("<dir>", QFile::encodeName(m_dir->path())));
    const QString expectedFolder = m_dir->filePath(folder);

    // No folder is stored, so the first line picks the default folder and stores it.
    RunLog log;
    log.writeLine(QStringLiteral("Quelldatei: /a/film.avi, Groesse: 2560(KB) "));

    const QString expected = expectedFolder + QStringLiteral("/$$$Partora.log");
    QCOMPARE(logTexts(expected), QStringList{QStringLiteral("Quelldatei: /a/film.avi, Groesse: 2560(KB) ")});
    QCOMPARE(StoredLogFolder(), expectedFolder); // found there by the options and the viewer
    // 0600: only the owner may read or write the log.
    QCOMPARE(modeOf(expected), 0600);
    // Every folder made on the way is the user's alone.
    for (QString made = expectedFolder; made != m_dir->filePath(QStringLiteral("home")) && made != m_dir->path();
         made = QFileInfo(made).path())
        QCOMPARE(modeOf(made), 0700);
    // The line must not also appear in a log in the temporary folder.
    QVERIFY(!QFile::exists(LogFilePathIn(m_temp)));
}

void TestLogFile::linesFollowExistingContent_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("complete last line") << QByteArray("01.01.2001 10:00:00\tfrüher\r\n");
    // Without a final CR LF, the first new line must still start a line of its own; otherwise
    // "früher" and "eins" would merge into one text.
    QTest::newRow("last line cut short") << QByteArray("01.01.2001 10:00:00\tfrüher");
}

void TestLogFile::linesFollowExistingContent()
{
    QFETCH(QByteArray, existing);
    setLogFolder(m_temp);
    QVERIFY(writeFile(LogFilePathIn(m_temp), existing));

    RunLog log;
    log.writeLine(QStringLiteral("eins"));
    log.writeLine(QStringLiteral("zwei"));
    QCOMPARE(logTexts(LogFilePathIn(m_temp)),
             QStringList({QStringLiteral("früher"), QStringLiteral("eins"), QStringLiteral("zwei")}));
}

void TestLogFile::missingFolderIsCreatedBeforeTheStartRecord_data()
{
    QTest::addColumn<bool>("chosen");    // stored by the user, or none stored
    QTest::addColumn<QString>("folder"); // below the test's folder
    QTest::newRow("chosen folder") << true << "LOGS";
    QTest::newRow("default folder, with its parents") << false << "state/Quorvin/Partora";
}

void TestLogFile::missingFolderIsCreatedBeforeTheStartRecord()
{
    QFETCH(bool, chosen);
    QFETCH(QString, folder);
    folder = m_dir->filePath(folder);
    // Without a stored folder the default state folder is used. In both rows nothing exists yet,
    // parents included.
    if (chosen)
        setLogFolder(folder);
    RunLog log;
    // ensureFolder runs before writeStart, so its two folder lines come ahead of the start record.
    log.ensureFolder();
    log.writeStart();

    // Six lines: the folder is missing, the folder was made, the version banner, a rule of 44
    // dashes, the system's name, and where the log is written.
    QCOMPARE(logTexts(LogFilePathIn(folder)),
             QStringList({QStringLiteral("Verzeichnis: ") + folder + QStringLiteral(" fuer Logfiles fehlt!"),
                          QStringLiteral("Verzeichnis: ") + folder + QStringLiteral(" fuer Logfile angelegt!"),
                          QStringLiteral("PARTORA Version:2.0.1 Build:1201 gestartet"), QString(44, u'-'),
                          QStringLiteral("Betriebssystem: ") + OperatingSystemName(),
                          QStringLiteral("Logfile wird nach: ") + folder + QStringLiteral(" geschrieben")}));

    RunLog nextRun;
    nextRun.ensureFolder(); // the folder exists now: nothing to report
    // Still six lines: the second run's ensureFolder added nothing.
    QCOMPARE(logTexts(LogFilePathIn(folder)).size(), 6);
}

void TestLogFile::nothingButOurOwnFileIsOpened_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<QString>("refusal");
    // In each row the refusal text begins both the warning and the description of openError.
    QTest::newRow("link to a file") << "link" << "Symbolischer Link an Stelle der Datei";
    QTest::newRow("link to nothing") << "dangling link" << "Symbolischer Link an Stelle der Datei";
    QTest::newRow("pipe") << "pipe" << "Keine gewöhnliche Datei";
    QTest::newRow("file of another user") << "stranger's file" << "Datei eines anderen Benutzers";
}

// Whatever stands in the log's place is left as it is, and so is what a link points to.
void TestLogFile::nothingButOurOwnFileIsOpened()
{
    QFETCH(QString, inPlace);
    QFETCH(QString, refusal);
    const QString folder = m_dir->filePath(QStringLiteral("logs"));
    QVERIFY(QDir().mkpath(folder));
    setLogFolder(folder);
    const QString path = LogFilePathIn(folder);
    const QString target = m_dir->filePath(QStringLiteral("elsewhere.txt"));
    const QByteArray content = "someone else's words\n";
    if (inPlace == u"link") {
        QVERIFY(writeFile(target, content));
        QVERIFY(QFile::link(target, path));
    } else if (inPlace == u"dangling link") {
        QVERIFY(QFile::link(target, path));
    } else if (inPlace == u"pipe") {
        // A named pipe in the log's place. Opening a pipe for writing waits for a reader, so the
        // case would hang if the pipe were opened without that check.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // Giving a file away needs root; the file is handed to user and group 65534.
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QVERIFY(writeFile(path, content));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }

    // The warning must be the refusal, then any text, then ": " and the log's path. ignoreMessage
    // fails the case if that warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u'^' + refusal + QStringLiteral(".*: ")
                                                          + QRegularExpression::escape(path) + u'$'));
    RunLog log;
    log.writeLine(QStringLiteral("geheim"));
    log.writeLine(QStringLiteral("auch geheim"));
    // Two lines were attempted and one error was kept; its number is 75 in every row.
    QVERIFY(log.openError());
    QCOMPARE(log.openError()->number, 75);
    QVERIFY(log.openError()->description.startsWith(refusal));
    // The link itself remains; it was not replaced by a file.
    if (inPlace.contains(u"link"))
        QVERIFY(QFileInfo(path).isSymLink());
    // A dangling link's target must not be created. An existing file, or a link's target, keeps
    // its old bytes.
    if (inPlace == u"dangling link")
        QVERIFY(!QFile::exists(target));
    else if (inPlace != u"pipe")
        QCOMPARE(readFile(inPlace == u"link" ? target : path), content);
}

void TestLogFile::lineAfterAFullDiskStartsAfresh()
{
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    // A 64 KiB tmpfs makes a disk that can really be filled; the case is skipped where it cannot
    // be mounted.
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    setLogFolder(folder);
    RunLog log;
    log.writeLine(QStringLiteral("vorher"));
    // Every free block of the disk goes to another file; only the rest of the log's
    // last block is left, too little for the next line.
    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered, so every write goes straight to the file and the loop ends at the first short
    // write.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'x')) == 4096) {
    }
    filler.close();
    // 6000 characters are more than a 4096-byte block, so they cannot fit in what is left of the
    // log's last block.
    const QString longText = QStringLiteral("lang ") + QString(6000, u'x');
    log.writeLine(longText);
    QVERIFY(!readFile(LogFilePathIn(folder)).endsWith("\r\n")); // the line was cut short
    // Space returns before the next line, which must still start on a line of its own after the
    // cut one.
    QVERIFY(filler.remove());

    log.writeLine(QStringLiteral("nachher"));
    const QStringList texts = logTexts(LogFilePathIn(folder));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0], QStringLiteral("vorher"));
    // The cut line keeps only a leading part of its text. Because logTexts accepted it, it was
    // later closed with CR LF.
    QVERIFY(texts[1].size() < longText.size() && longText.startsWith(texts[1]));
    QCOMPARE(texts[2], QStringLiteral("nachher"));
}

void TestLogFile::endRecordRoundsTheSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("kilobytes");
    // -1 means no file is made at all, and the record reads 0 KB.
    QTest::newRow("no log yet") << qint64(-1) << 0;
    // Kilobytes are bytes/1024 rounded half to even: 512 is 0.5 and gives 0, 1535 is about 1.499
    // and gives 1, 1536 is 1.5 and gives 2. From 32768 KB upward the figure reads 0.
    QTest::newRow("512 bytes, half to even") << qint64(512) << 0;
    QTest::newRow("1535 bytes") << qint64(1535) << 1;
    QTest::newRow("1536 bytes, half to even") << qint64(1536) << 2;
    QTest::newRow("largest that fits") << qint64(32767) * 1024 << 32767;
    QTest::newRow("too large for the figure") << qint64(32768) * 1024 << 0;
}

void TestLogFile::endRecordRoundsTheSize()
{
    QFETCH(qint64, bytes);
    QFETCH(int, kilobytes);
    const QString folder = m_dir->filePath(QStringLiteral("logs"));
    QVERIFY(QDir().mkpath(folder));
    setLogFolder(folder);
    const QString path = LogFilePathIn(folder);
    if (bytes >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(bytes)); // sparse: the size is all that counts
    }

    RunLog log;
    // Only the end record is written, so its four lines are the file's last four.
    log.writeEnd();
    const QStringList texts = logTexts(path);
    const QStringList record = texts.mid(texts.size() - 4);
    QCOMPARE(record, QStringList({QStringLiteral("Das Logfile (") + path + QStringLiteral(") hat eine Groesse von: ")
                                      + QString::number(kilobytes) + QStringLiteral(" KB!"),
                                  QStringLiteral("Fertig mit Aufraeumen!"),
                                  QStringLiteral("Anwendung: PARTORA beendet!"), QString(29, u'-')}));
}

void TestLogFile::endRecordNamesTheFolderStoredNow()
{
    const QString first = m_dir->filePath(QStringLiteral("first"));
    const QString second = m_dir->filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(second));
    setLogFolder(first);
    RunLog log;
    log.writeLine(QStringLiteral("Start"));
    setLogFolder(second); // chosen in the options during the run

    log.writeEnd();
    const QStringList texts = logTexts(LogFilePathIn(first));
    // Five lines, all in the first folder's log: "Start" and the four lines of the end record,
    // whose size line names the log in the second folder.
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts[1], QStringLiteral("Das Logfile (") + LogFilePathIn(second)
                           + QStringLiteral(") hat eine Groesse von: 0 KB!"));
    // Naming the second folder's log does not create it.
    QVERIFY(!QFile::exists(LogFilePathIn(second)));
}

void TestLogFile::unopenableLogStaysClosedForTheRun()
{
    // A stored folder that does not exist; writeLine does not create it, so the open fails with
    // the warning.
    const QString folder = m_dir->filePath(QStringLiteral("not/there"));
    setLogFolder(folder);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Pfad nicht gefunden: ")));
    RunLog log;
    log.writeLine(QStringLiteral("lost"));
    // Once the folder exists, the run still does not retry, and nothing is written.
    QVERIFY(QDir().mkpath(folder));
    log.writeLine(QStringLiteral("also lost"));
    QVERIFY(!QFile::exists(LogFilePathIn(folder)));
}

void TestLogFile::endProgramWritesTheEndRecord()
{
    setLogFolder(m_temp);
    QProcess program;
    // SECOND_INSTANCE names a helper program; with "end" it writes an end record to the stored
    // folder.
    program.start(QStringLiteral(SECOND_INSTANCE), {QStringLiteral("end")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QStringList texts = logTexts(LogFilePathIn(m_temp));
    // Four lines: the end record and nothing else.
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.last(), QString(29, u'-'));
}

void TestLogFile::secondInstanceNeverOverwritesLines()
{
    constexpr int Count = 300;
    setLogFolder(m_temp);
    QProcess other;
    // The other instance writes Count lines of its own while this one writes its Count lines.
    other.start(QStringLiteral(SECOND_INSTANCE), {QStringLiteral("log"), QStringLiteral("other"), QString::number(Count)});
    QVERIFY(other.waitForStarted());
    RunLog log;
    for (int i = 0; i < Count; ++i)
        log.writeLine(QStringLiteral("mine ") + QString::number(i));
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);

    const QStringList texts = logTexts(LogFilePathIn(m_temp));
    QCOMPARE(texts.size(), 2 * Count);
    for (const QString &who : {QStringLiteral("mine"), QStringLiteral("other")}) {
        // Each writer's lines are picked out; they must read 0 to Count-1, in order.
        const QStringList own = texts.filter(QRegularExpression(u'^' + who + QStringLiteral(" \\d+$")));
        QCOMPARE(own.size(), Count);
        for (int i = 0; i < Count; ++i)
            QCOMPARE(own[i], who + u' ' + QString::number(i)); // in order, none lost
    }
}

// Six instances appending at once, as fast as they can: every line whole, in its
// writer's order, and not one blank line between them. (A line that the system had
// half added when another writer looked at the file's end once passed for a line cut
// short, and the other writer ended it for it.)
void TestLogFile::manyWritersLeaveNoBlankLine()
{
    constexpr int Writers = 6;
    constexpr int Count = 2000;
    // No folder is stored; "append" hands each helper the path directly.
    const QString path = LogFilePathIn(m_temp);
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int w = 0; w < Writers; ++w) {
        programs.push_back(std::make_unique<QProcess>());
        programs.back()->start(QStringLiteral(SECOND_INSTANCE), {QStringLiteral("append"), path,
                                                                 QStringLiteral("w%1").arg(w), QString::number(Count)});
    }
    for (const auto &program : programs) {
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->exitCode(), 0);
    }

    const QByteArray content = readFile(path);
    // No CR LF pair directly follows another, and the file does not start with one, so there are
    // no blank lines.
    QCOMPARE(content.count("\r\n\r\n"), 0);
    QVERIFY(!content.startsWith("\r\n"));
    // Splitting at LF leaves each line's CR attached, and leaves an empty piece after the last LF,
    // which is the extra one in the count.
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.size(), Writers * Count + 1);
    for (int w = 0; w < Writers; ++w) {
        const QByteArray tag = "w" + QByteArray::number(w) + ' ';
        int next = 0;
        for (const QByteArray &line : lines) {
            if (line.startsWith(tag))
                QCOMPARE(line, tag + QByteArray::number(next++) + ' ' + QByteArray(150, '.') + '\r');
        }
        QCOMPARE(next, Count);
    }
}

void TestLogFile::namesCannotForgeALine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    // LF, CR, tab and escape are shown as their Unicode control pictures; next line and line
    // separator become the replacement character.
    QTest::newRow("line feed and a forged line")
        << QStringLiteral("x\n13.12.2026 08:00:00\tDateisplit Fertig")
        << QStringLiteral("x␊13.12.2026 08:00:00␉Dateisplit Fertig");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("a␍b");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a␍␊b");
    QTest::newRow("next line") << QString::fromUtf16(u"a\u0085b") << QString::fromUtf16(u"a\ufffdb");
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b") << QString::fromUtf16(u"a\ufffdb");
    QTest::newRow("escape") << QStringLiteral("a\x1b[2Jb") << QStringLiteral("a␛[2Jb");
}

// A folder's name, as the split job logs it, stays one line whatever it holds: every
// line of the log is one that the program wrote.
void TestLogFile::namesCannotForgeALine()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    setLogFolder(m_temp);
    RunLog log;
    log.writeLine(QStringLiteral("Quelldatei: /home/") + folder + QStringLiteral("/film.avi, Groesse: 1(KB) "));

    const QByteArray content = readFile(LogFilePathIn(m_temp));
    // Exactly one LF, one CR and one tab: the line's own end and the tab after its stamp.
    QCOMPARE(content.count('\n'), 1);
    QCOMPARE(content.count('\r'), 1);
    QCOMPARE(content.count('\t'), 1);
    QCOMPARE(logTexts(LogFilePathIn(m_temp)),
             QStringList{QStringLiteral("Quelldatei: /home/") + shown + QStringLiteral("/film.avi, Groesse: 1(KB) ")});
}

// The settings store past its size limit takes no more values; the log says so once.
void TestLogFile::storeTooLargeToGrowIsLoggedOnce()
{
    setLogFolder(m_temp);
    // The settings store lives under the config folder set in init.
    const QString store = m_dir->filePath(QStringLiteral("config/Quorvin/user.reg"));
    // About 6 Mi repeats of three bytes, roughly 18 MiB, push the store past the 16 MB limit that
    // the message names.
    QVERIFY(writeFile(store, readFile(store) + "\"Blob\"=hex:" + QByteArray("00,").repeated(6 * 1024 * 1024) + "00\n"));

    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, QStringLiteral("/a"));
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, QStringLiteral("/b"));
    // Neither write was kept, and the log has only one line for both.
    QCOMPARE(RegReadText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, QString()), QString());
    // Values that were already stored still read back.
    QCOMPARE(RegReadText(RegistryRoot::CurrentUser, SettingsKey::Logfiles, SettingsValue::LogfilePath, QString()), m_temp);
    QCOMPARE(logTexts(LogFilePathIn(m_temp)),
             QStringList{QStringLiteral("Einstellungsdatei ") + store
                         + QStringLiteral(" ist größer als 16 MB und wird nicht weiter vergrößert")});
}

void TestLogFile::timeStamp_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stamp");
    // The same moment in three locales: day first in German and British English, month first with
    // AM in US English.
    QTest::newRow("German") << "de_DE" << "02.03.2002 01:36:07";
    QTest::newRow("US English") << "en_US" << "3/2/2002 1:36:07 AM";
    QTest::newRow("British English") << "en_GB" << "02/03/2002 01:36:07";
}

void TestLogFile::timeStamp()
{
    QFETCH(QString, locale);
    QFETCH(QString, stamp);
    const QDateTime when(QDate(2002, 3, 2), QTime(1, 36, 7));
    QCOMPARE(LogTimeStamp(when, QLocale(locale)), stamp);
}

void TestLogFile::windowsNames_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("name");
    constexpr int Nt = int(WindowsPlatformFamily::NtFamily);
    constexpr int W95 = int(WindowsPlatformFamily::Windows95Family);
    constexpr int Other = int(WindowsPlatformFamily::Other);
    QTest::newRow("NT 4") << Nt << 4 << 0 << 1381 << "Windows NT 4.0";
    QTest::newRow("2000") << Nt << 5 << 0 << 2195 << "Windows 2000";
    // NT 5 is named Windows 2000 whatever its minor, as 5.1 shows; NT 6 gets no name.
    QTest::newRow("XP is 5.1") << Nt << 5 << 1 << 2600 << "Windows 2000";
    QTest::newRow("NT 6") << Nt << 6 << 1 << 7601 << "";
    QTest::newRow("95") << W95 << 4 << 0 << 950 << "Windows 95";
    QTest::newRow("98") << W95 << 4 << 10 << 1998 << "Windows 98";
    QTest::newRow("98 SE") << W95 << 4 << 10 << 2222 << "Windows 98 SE";
    // Only the low 16 bits of the build count: 0x040A0000 | 1998 reads as 1998, so the name is 98,
    // not 98 SE.
    QTest::newRow("98, build in the low 16 bits") << W95 << 4 << 10 << (0x040A0000 | 1998) << "Windows 98";
    QTest::newRow("ME") << W95 << 4 << 90 << 3000 << "Windows ME";
    QTest::newRow("4.50") << W95 << 4 << 50 << 1 << "";
    // Above major version 4 the minor does not matter: build 1998 gives 98, and any other build
    // gives 98 SE.
    QTest::newRow("above 4, build 1998") << W95 << 5 << 0 << 1998 << "Windows 98";
    QTest::newRow("above 4, other build") << W95 << 5 << 90 << 7 << "Windows 98 SE";
    QTest::newRow("below 4") << W95 << 3 << 10 << 1998 << "";
    QTest::newRow("other platform") << Other << 4 << 0 << 0 << "";
}

void TestLogFile::windowsNames()
{
    QFETCH(int, family);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(QString, name);
    QCOMPARE(WindowsVersionName(WindowsPlatformFamily(family), major, minor, build), name);
}

// Runs without a GUI application object; these cases need no fonts or widgets.
QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
