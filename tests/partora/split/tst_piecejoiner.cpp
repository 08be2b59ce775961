// Joining the pieces of a join script on a real file system: byte for byte for every
// script the writer makes, deleting only what the script deletes and only after the
// join, and leaving every piece as it was when a piece is missing, the name is taken,
// the disk is full or the folder is read-only.
#include "partora/split/joinscript.h"
#include "partora/split/piecejoiner.h"
#include "partora/split/piecewriter.h"
#include "tests/partora/split/foldersnapshot.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Registers CopyMethod with the meta-type system so that QFETCH can carry it as a column in
// joinsByteForByte_data.
Q_DECLARE_METATYPE(CopyMethod)

namespace {

// Fills whole 32-bit words from the global generator, then fills the tail bytes one at a time. For
// example, a size of 1'000'003 gives 250'000 words for the first 1'000'000 bytes, and the loop
// fills the last 3.
QByteArray randomBytes(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    for (qint64 i = size / 4 * 4; i < size; ++i)
        data[i] = char(QRandomGenerator::global()->bounded(256));
    return data;
}

// Records each callback as one line holding only the file name, not the path. The order can then
// be compared with a fixed list that does not depend on the temporary folder.
class RecordingObserver : public JoinObserver
{
public:
    QStringList events;
    void pieceStarting(int n, qint64 offset, const QString &name) override
    {
        events << QStringLiteral("start %1 %2 %3").arg(n).arg(offset).arg(FileNameOf(name));
    }
    void pieceJoined(const QString &name) override { events << QStringLiteral("joined ") + FileNameOf(name); }
    void fileDeleted(const QString &name) override { events << QStringLiteral("deleted ") + FileNameOf(name); }
};

// The files in a folder, by name.
QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are included, so that any extra file left in the folder, such as a
    // hidden temporary one, shows up in the sorted list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestPieceJoiner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void joinsByteForByte_data();
    void joinsByteForByte();
    void reportsEachPieceThenEachDeletion();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
    void existingFileReplacedOnlyWhenAllowed();
    void linkAtTheJoinedNameIsNotFollowed();
    void renamedScriptDeletesOnlyThePieces();
    void fullDiskKeepsEveryPiece();
    void readOnlyFolderKeepsEveryPiece();

private:
    // Splits data as sourceName into pieces of pieceSize, moves the source aside and
    // reads the script back.
    JoinScript splitAndRead(const QString &sourceName, const QByteArray &data, qint64 pieceSize, bool deleteFlag,
                            const QString &folder = QString());

    // Emplaced anew in init, so each test function starts in a fresh, empty folder.
    std::optional<QTemporaryDir> m_dir;
};

void TestPieceJoiner::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

JoinScript TestPieceJoiner::splitAndRead(const QString &sourceName, const QByteArray &data, qint64 pieceSize,
                                         bool deleteFlag, const QString &folder)
{
    // An empty folder argument means the test's own temporary folder.
    const QDir dir(folder.isEmpty() ? m_dir->path() : folder);
    const QString source = dir.filePath(sourceName);
    if (!writeFile(source, data))
        qFatal("cannot write %s", qPrintable(source));
    SplitObserver silent;
    // Any failure while writing the source, splitting or reading the script aborts the whole run,
    // because every later check depends on these files.
    if (auto error = WritePiecesAndScript(source, data.size(), pieceSize, deleteFlag, Language::English, silent))
        qFatal("cannot split: %s", qPrintable(error->description));
    // Moving the source aside frees its name for the joined file. The "original" file stays in the
    // folder and appears in later file lists.
    if (!QFile::rename(source, dir.filePath(QStringLiteral("original"))))
        qFatal("cannot move the source aside");
    // The script is read back from disk, so each test joins what the written script actually says.
    const JoinScriptOrError read = ReadJoinScript(dir.filePath(ScriptName(PieceBaseName(sourceName))), Language::English);
    if (read.error)
        qFatal("cannot read the script: %s", qPrintable(read.error->description));
    return *read.script;
}

void TestPieceJoiner::joinsByteForByte_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("deleteFlag");
    QTest::addColumn<CopyMethod>("method");

    // Two copy methods, two delete flags and seven cases give 28 rows. Each row name starts with
    // the method and the flag.
    for (const auto &[method, methodName] : {std::pair{CopyMethod::Fastest, "kernel"}, {CopyMethod::BufferLoop, "buffer"}}) {
        for (const bool deleteFlag : {false, true}) {
            const char *flag = deleteFlag ? "delete" : "keep";
            QTest::addRow("%s, %s: blocks and a remainder", methodName, flag)
                << "film.avi" << 1'000'003 << 98'305 << deleteFlag << method;
            QTest::addRow("%s, %s: one piece", methodName, flag) << "film.avi" << 4096 << 4096 << deleteFlag << method;
            QTest::addRow("%s, %s: quoted names with percent", methodName, flag)
                << "my (a+b).100%" << 50'000 << 20'000 << deleteFlag << method;
            QTest::addRow("%s, %s: umlauts in code page 850", methodName, flag)
                << QStringLiteral("Grüße.dat") << 3000 << 1000 << deleteFlag << method;
            QTest::addRow("%s, %s: UTF-8", methodName, flag)
                << QStringLiteral("Grüße 5€.txt") << 3000 << 1000 << deleteFlag << method;
            // 742 bytes in pieces of 7 gives 106 pieces under a 90-character name.
            QTest::addRow("%s, %s: continuation lines", methodName, flag)
                << QString(86, u'n') + QStringLiteral(".avi") << 106 * 7 << 7 << deleteFlag << method;
            QTest::addRow("%s, %s: a one-byte file without extension", methodName, flag)
                << "archiv" << 1 << 1 << deleteFlag << method;
        }
    }
}

void TestPieceJoiner::joinsByteForByte()
{
    QFETCH(QString, sourceName);
    QFETCH(int, length);
    QFETCH(int, pieceSize);
    QFETCH(bool, deleteFlag);
    QFETCH(CopyMethod, method);
    const QByteArray data = randomBytes(length);
    const JoinScript script = splitAndRead(sourceName, data, pieceSize, deleteFlag);
    // Taken after the split, so it already holds the pieces, the script and "original".
    const QStringList before = filesIn(m_dir->path());

    JoinObserver silent;
    // The false argument forbids replacing an existing file. None exists here, so the join must
    // succeed.
    QCOMPARE(JoinPieces(script, false, Language::English, silent, method), std::nullopt);

    QCOMPARE(readFile(m_dir->filePath(sourceName)), data);
    QStringList expected = before;
    expected << sourceName;
    // With the delete flag, only the pieces and the script that the script names may leave the
    // folder.
    if (deleteFlag) {
        for (const QString &name : script.pieceNames)
            expected.removeOne(name);
        expected.removeOne(script.scriptName);
    }
    expected.sort();
    QCOMPARE(filesIn(m_dir->path()), expected); // nothing else, no temporary file
}

void TestPieceJoiner::reportsEachPieceThenEachDeletion()
{
    const JoinScript script = splitAndRead(QStringLiteral("film.avi"), randomBytes(250), 100, true);
    RecordingObserver observer;
    QCOMPARE(JoinPieces(script, false, Language::English, observer), std::nullopt);
    // 250 bytes in pieces of 100 start at offsets 0, 100 and 200, and the last piece holds 50
    // bytes. Every piece is joined before anything is deleted, and the script itself is deleted
    // last.
    QCOMPARE(observer.events,
             QStringList({"start 1 0 film.001", "joined film.001", "start 2 100 film.002", "joined film.002",
                          "start 3 200 film.003", "joined film.003", "deleted film.001", "deleted film.002",
                          "deleted film.003", "deleted film.bat"}));
}

void TestPieceJoiner::refusedBeforeWriting_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    // Each change is a verb and a file name. Every row must end in JoinRefused with the folder
    // left exactly as the change made it.
    QTest::newRow("missing piece") << "remove film.002" << "the piece \"film.002\" is missing";
    QTest::newRow("link to nothing") << "dangling film.002" << "the piece \"film.002\" is missing";
    QTest::newRow("folder as piece") << "folder film.002" << "the piece \"film.002\" is not a file";
    // film.003 holds the last 50 bytes, so one added byte makes the pieces hold 251.
    QTest::newRow("piece grown") << "grow film.003" << "the pieces hold 251 bytes, the script expects 250";
    QTest::newRow("piece shrunk") << "shrink film.003" << "the pieces hold 249 bytes, the script expects 250";
    QTest::newRow("folder at the joined name") << "folder film.avi" << "there is a folder \"film.avi\" already";
    QTest::newRow("the joined file exists") << "write film.avi" << "the file \"film.avi\" exists already";
}

void TestPieceJoiner::refusedBeforeWriting()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);
    const JoinScript script = splitAndRead(QStringLiteral("film.avi"), randomBytes(250), 100, true);
    // The text is split at its first blank into the verb and the name.
    const auto [what, name] = std::pair(change.section(u' ', 0, 0), change.section(u' ', 1));
    const QString path = m_dir->filePath(name);
    if (what == QStringLiteral("remove")) {
        QVERIFY(QFile::remove(path));
    } else if (what == QStringLiteral("dangling")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nothing")), path));
    } else if (what == QStringLiteral("folder")) {
        // The result is not checked, because film.avi no longer exists once the source has been
        // moved aside, while film.002 does.
        QFile::remove(path);
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    } else if (what == QStringLiteral("grow")) {
        QVERIFY(writeFile(path, readFile(path) + 'x'));
    } else if (what == QStringLiteral("shrink")) {
        QVERIFY(writeFile(path, readFile(path).chopped(1)));
    } else {
        // Any other verb, here "write", puts a small unrelated file at the name.
        QVERIFY(writeFile(path, "mine"));
    }
    // Taken after the change, so the comparison shows the refused join wrote nothing at all.
    const auto before = FolderSnapshot(m_dir->path());

    JoinObserver silent;
    const auto error = JoinPieces(script, false, Language::English, silent);
    QVERIFY(error);
    QCOMPARE(error->number, JoinRefused);
    QVERIFY2(error->description.contains(expected), qPrintable(error->description));
    QCOMPARE(FolderSnapshot(m_dir->path()), before);
}

void TestPieceJoiner::existingFileReplacedOnlyWhenAllowed()
{
    const QByteArray data = randomBytes(250);
    const JoinScript script = splitAndRead(QStringLiteral("film.avi"), data, 100, false);
    const QString joined = m_dir->filePath(QStringLiteral("film.avi"));
    QVERIFY(writeFile(joined, "an older film"));
    // The existing file is reported before any join is tried.
    QVERIFY(InspectJoin(script, Language::English).joinedExists);

    JoinObserver silent;
    // Without permission to replace, the join returns an error and the older file keeps its bytes.
    QVERIFY(JoinPieces(script, false, Language::English, silent));
    QCOMPARE(readFile(joined), QByteArray("an older film"));
    QCOMPARE(JoinPieces(script, true, Language::English, silent), std::nullopt);
    QCOMPARE(readFile(joined), data);
}

void TestPieceJoiner::linkAtTheJoinedNameIsNotFollowed()
{
    const QByteArray data = randomBytes(250);
    const JoinScript script = splitAndRead(QStringLiteral("film.avi"), data, 100, false);
    const QString victim = m_dir->filePath(QStringLiteral("victim"));
    QVERIFY(writeFile(victim, "not to be touched"));
    const QString joined = m_dir->filePath(QStringLiteral("film.avi"));
    // The joined name is a symbolic link to another file. Even with replacing allowed, the link
    // itself must be replaced and the file it points to left alone.
    QVERIFY(QFile::link(victim, joined));
    QVERIFY(InspectJoin(script, Language::English).joinedExists);

    JoinObserver silent;
    QCOMPARE(JoinPieces(script, true, Language::English, silent), std::nullopt);
    QCOMPARE(readFile(victim), QByteArray("not to be touched"));
    QVERIFY(!QFileInfo(joined).isSymLink());
    QCOMPARE(readFile(joined), data);
}

void TestPieceJoiner::renamedScriptDeletesOnlyThePieces()
{
    const JoinScript written = splitAndRead(QStringLiteral("film.avi"), randomBytes(250), 100, true);
    const QString renamed = m_dir->filePath(QStringLiteral("film (1).bat"));
    // The script moves to a new name, and an unrelated file takes its old name. The expected list
    // shows that deletion goes by the script actually read, so "film.bat" survives.
    QVERIFY(QFile::rename(written.pathOf(written.scriptName), renamed));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("film.bat")), "another script"));
    const JoinScriptOrError read = ReadJoinScript(renamed, Language::English);
    QVERIFY(read.script);

    JoinObserver silent;
    QCOMPARE(JoinPieces(*read.script, false, Language::English, silent), std::nullopt);
    QCOMPARE(filesIn(m_dir->path()), QStringList({"film (1).bat", "film.avi", "film.bat", "original"}));
}

void TestPieceJoiner::fullDiskKeepsEveryPiece()
{
    const QString folder = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("disk")));
    // A 512 KiB tmpfs is mounted here. The macro skips the test when the mount could not be made.
    TmpfsMount disk(folder, 512 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    // The pieces fill most of the disk; the joined file cannot fit beside them.
    const JoinScript split = splitAndRead(QStringLiteral("film.avi"), randomBytes(300 * 1024), 100 * 1024, true);
    for (const QString &name : split.pieceNames + QStringList{split.scriptName})
        QVERIFY(QFile::rename(split.pathOf(name), folder + u'/' + name));
    // The script is read again at its new place, so its paths point into the small disk.
    const JoinScript script = *ReadJoinScript(folder + QStringLiteral("/film.bat"), Language::English).script;
    const auto before = FolderSnapshot(folder);

    // Both methods run on the same folder. Since each failure must restore the snapshot, the
    // second run starts from the same state as the first.
    for (const CopyMethod method : {CopyMethod::Fastest, CopyMethod::BufferLoop}) {
        JoinObserver silent;
        const auto error = JoinPieces(script, false, Language::English, silent, method);
        QVERIFY(error);
        QCOMPARE(error->number, int(RuntimeError::DiskFull));
        QVERIFY2(error->description.contains(QStringLiteral("film.avi")), qPrintable(error->description));
        QCOMPARE(FolderSnapshot(folder), before);
    }
}

void TestPieceJoiner::readOnlyFolderKeepsEveryPiece()
{
    const QString folder = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("disk")));
    TmpfsMount disk(folder, 1024 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    // The split happens inside the mount before it becomes read-only, so the pieces live on that
    // file system.
    const JoinScript script = splitAndRead(QStringLiteral("film.avi"), randomBytes(250), 100, true, folder);
    QVERIFY(disk.remountReadOnly());
    const auto before = FolderSnapshot(folder);

    JoinObserver silent;
    const auto error = JoinPieces(script, false, Language::English, silent);
    QVERIFY(error);
    // Pieces and name are all valid, so the error must come from writing and not from a refusal.
    QVERIFY(error->number != JoinRefused);
    QCOMPARE(FolderSnapshot(folder), before);
}

QTEST_GUILESS_MAIN(TestPieceJoiner)
#include "tst_piecejoiner.moc"
