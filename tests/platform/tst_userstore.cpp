// The per-user settings store: its file layout, kinds and escapes, names without
// regard to case, damaged files and hand-edited lines, failed writes, programs writing
// at once and the lock they take in turn, what stands in the store's place, reads that
// see every change, and the limit of its size.
#include "platform/exclusivefilelock.h"
#include "platform/regdocument.h"
#include "platform/userstore.h"
#include "platform/wholefile.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(UserStore::Value)

namespace {

// Key is the store key that most tests use; KeyLine is its section header in the form the file
// holds it.
const QString Key = QStringLiteral("Software\\Quorvin\\Partora\\Optionen");
const QByteArray KeyLine = "[Software\\Quorvin\\Partora\\Optionen]\n";

// The copies of damaged content kept beside the store at path.
QStringList damagedCopies(const QString &path)
{
    return QDir(QFileInfo(path).path()).entryList({QFileInfo(path).fileName() + QStringLiteral(".damaged-*")});
}

} // namespace

class TestUserStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void fileLayout();
    void namesIgnoreCase();
    void missingFileKeyOrValue();
    void damagedFileIsKeptBeforeTheFirstWrite();
    void failedWritesKeepOneCopyOfTheDamage();
    void handEditedLinesStayAsWritten_data();
    void handEditedLinesStayAsWritten();
    void unknownKindsSurviveWrites();
    void unwritableFolderFailsQuietly();
    void fullDiskKeepsTheStore();
    void fourProgramsWritingLoseNothing();
    void lockWaitsInTurnAndGivesUpInTime();
    void removeKeyTakesSubkeysAndKeepsSiblings();
    void removeKeyWithoutStoreCreatesNothing();
    void onlyARegularFileIsAStore_data();
    void onlyARegularFileIsAStore();
    void storeIsTheUsersOwn();
    void readsSeeEveryChange_data();
    void readsSeeEveryChange();
    void largeStoreIsReadButNotGrown();

private:
    // Held by a unique_ptr, so init can swap in a fresh directory before each test function; the
    // previous QTemporaryDir removes its files when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestUserStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The store sits in a subfolder that does not exist yet, so a test that writes first relies on
    // the store to create it, and a test that writes the file itself calls mkpath first.
    m_path = m_dir->filePath(QStringLiteral("Quorvin/user.reg"));
}

void TestUserStore::valuesRoundTrip_data()
{
    QTest::addColumn<UserStore::Value>("value");
    QTest::newRow("plain text") << UserStore::Value(QStringLiteral("/tmp"));
    QTest::newRow("empty text") << UserStore::Value(QString());
    QTest::newRow("quotes and backslashes") << UserStore::Value(QStringLiteral("C:\\a \"b\"\\"));
    QTest::newRow("line breaks and tab") << UserStore::Value(QStringLiteral("a\nb\r\tc"));
    // The text is built from three UTF-16 units, so the NUL in the middle is part of the value and
    // must survive the round trip.
    QTest::newRow("NUL inside") << UserStore::Value(QString::fromUtf16(u"a\0b", 3));
    QTest::newRow("umlauts") << UserStore::Value(QStringLiteral("/home/jörg/Übung ß"));
    // A byte order mark at the start of a value must be kept as part of the value, not taken for a
    // mark on the file.
    QTest::newRow("byte order mark first") << UserStore::Value(QChar(0xfeff) + QStringLiteral("marked"));
    QTest::newRow("zero") << UserStore::Value(qint32(0));
    QTest::newRow("minus one") << UserStore::Value(qint32(-1));
    QTest::newRow("smallest") << UserStore::Value(std::numeric_limits<qint32>::min());
    QTest::newRow("largest") << UserStore::Value(std::numeric_limits<qint32>::max());
}

void TestUserStore::valuesRoundTrip()
{
    QFETCH(UserStore::Value, value);
    UserStore store(m_path);
    // Each read uses a fresh UserStore, so the value has to come back from the file and not from
    // memory.
    QVERIFY(store.write(Key, QStringLiteral("V"), value));
    QVERIFY(store.write(Key, QStringLiteral("After"), QStringLiteral("x"))); // the value must not leak into the next
    QCOMPARE(UserStore(m_path).read(Key, QStringLiteral("V")), value);
    QCOMPARE(UserStore(m_path).read(Key, QStringLiteral("After")), UserStore::Value(QStringLiteral("x")));
}

void TestUserStore::fileLayout()
{
    UserStore store(m_path);
    QVERIFY(store.write(Key, QStringLiteral("SplitPath"), QStringLiteral("/tmp")));
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    QVERIFY(store.write(QStringLiteral("Software\\Quorvin\\Partora"), QStringLiteral("WT"), -15));
    // Every parent key gets a section of its own even without values, parents come before their
    // children, each section follows a blank line, and dwords are written as eight lowercase hex
    // digits of the 32-bit pattern, so -15 gives fffffff1.
    QCOMPARE(readFile(m_path), QByteArray("Windows Registry Editor Version 5.00\n"
                                          "\n[Software]\n"
                                          "\n[Software\\Quorvin]\n"
                                          "\n[Software\\Quorvin\\Partora]\n"
                                          "\"WT\"=dword:fffffff1\n"
                                          "\n[Software\\Quorvin\\Partora\\Optionen]\n"
                                          "\"SplitPath\"=\"/tmp\"\n"
                                          "\"KF\"=dword:00000001\n"));
}

void TestUserStore::namesIgnoreCase()
{
    UserStore store(m_path);
    const QString logfiles = QStringLiteral("Software\\Quorvin\\Partora\\Logfiles");
    QVERIFY(store.write(logfiles, QStringLiteral("LogFilePath"), QStringLiteral("/a")));
    // Key and value names both match without regard to case, so the second write updates the same
    // section and value instead of adding new ones.
    QVERIFY(store.write(logfiles.toUpper(), QStringLiteral("LogfilePath"), QStringLiteral("/b")));
    QCOMPARE(store.read(logfiles.toLower(), QStringLiteral("LOGFILEPATH")), UserStore::Value(QStringLiteral("/b")));
    const QByteArray content = readFile(m_path);
    QCOMPARE(content.count("Logfiles]"), 1);
    QVERIFY(content.contains("\"LogFilePath\"=\"/b\"")); // the first spelling stays
}

void TestUserStore::missingFileKeyOrValue()
{
    // A missing file, a missing value and a missing subkey all read as nullopt, with no difference
    // between them.
    UserStore store(m_path);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), std::nullopt);
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    QCOMPARE(store.read(Key, QStringLiteral("DF")), std::nullopt);
    QCOMPARE(store.read(Key + QStringLiteral("\\Sub"), QStringLiteral("KF")), std::nullopt);
}

void TestUserStore::damagedFileIsKeptBeforeTheFirstWrite()
{
    QDir().mkpath(QFileInfo(m_path).path());
    // After the header only one line is sound: a dword with non-hex digits, a garbage line and an
    // unterminated string each read as absent, not as part of a value.
    const QByteArray damaged = "Windows Registry Editor Version 5.00\n"
                               "[Software\\Quorvin\\Partora\\Optionen]\n"
                               "\"KF\"=dword:00000001\n"
                               "\"DF\"=dword:xyz\n"
                               "this line is garbage\n"
                               "\"SplitPath\"=\"/unterminated\n";
    QVERIFY(writeFile(m_path, damaged));
    UserStore store(m_path);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), UserStore::Value(qint32(1)));
    QCOMPARE(store.read(Key, QStringLiteral("DF")), std::nullopt);
    QCOMPARE(store.read(Key, QStringLiteral("SplitPath")), std::nullopt);
    QCOMPARE(readFile(m_path), damaged); // reading never changes the file

    // The first write keeps a copy of the damaged content before it rewrites the file, and the
    // sound value KF survives the rewrite.
    QVERIFY(store.write(Key, QStringLiteral("LastFile"), QStringLiteral("/x")));
    const QStringList copies = damagedCopies(m_path);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(readFile(QFileInfo(m_path).path() + u'/' + copies.first()), damaged);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), UserStore::Value(qint32(1)));
    QCOMPARE(store.read(Key, QStringLiteral("LastFile")), UserStore::Value(QStringLiteral("/x")));

    // The file is no longer damaged after the rewrite, so a further write makes no second copy.
    QVERIFY(store.write(Key, QStringLiteral("KF"), 0)); // repaired now: no second copy
    QCOMPARE(damagedCopies(m_path).size(), 1);

    // The same damage again is kept once; another damage gets a copy of its own.
    QVERIFY(writeFile(m_path, damaged));
    // The store recognises content it has already kept and adds no copy, so the list is unchanged;
    // different damage gets a copy of its own.
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    QCOMPARE(damagedCopies(m_path), copies);
    const QByteArray otherDamage = damaged + "more garbage\n";
    QVERIFY(writeFile(m_path, otherDamage));
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    const QStringList bothCopies = damagedCopies(m_path);
    QCOMPARE(bothCopies.size(), 2);
    for (const QString &copy : bothCopies) {
        const QByteArray kept = readFile(QFileInfo(m_path).path() + u'/' + copy);
        QVERIFY(kept == damaged || kept == otherDamage);
    }
}

void TestUserStore::failedWritesKeepOneCopyOfTheDamage()
{
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = folder + QStringLiteral("/user.reg");
    const QByteArray damaged = KeyLine + "\"KF\"=dword:00000001\ngarbage\n";
    QVERIFY(writeFile(path, damaged));

    UserStore store(path);
    // Every attempt fails on the full disk, yet the file stays as it was and the damage is copied
    // only once over the three attempts.
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY(!store.write(Key, QStringLiteral("Big"), QString(256 * 1024, u'x')));
    QCOMPARE(readFile(path), damaged);
    QCOMPARE(damagedCopies(path).size(), 1);
    QCOMPARE(readFile(folder + u'/' + damagedCopies(path).first()), damaged);
}

void TestUserStore::handEditedLinesStayAsWritten_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("damaged");
    // Only \\, \" and \xNN count as escapes; a backslash before anything else is kept as written,
    // and it marks the line as damaged.
    QTest::newRow("path with single backslashes") << QByteArray(R"("P"="C:\Temp")") << "P" << R"(C:\Temp)" << true;
    QTest::newRow("escaped backslash") << QByteArray(R"("P"="C:\\Temp")") << "P" << R"(C:\Temp)" << false;
    QTest::newRow("backslash at the end") << QByteArray(R"("P"="C:\\")") << "P" << R"(C:\)" << false;
    QTest::newRow("escaped quote") << QByteArray(R"("P"="a\"b")") << "P" << "a\"b" << false;
    QTest::newRow("character codes") << QByteArray(R"("P"="\x41\x09")") << "P" << "A\t" << false;
    // \x needs two hex digits; with one, the text is kept as written and the line is damaged.
    QTest::newRow("character code cut short") << QByteArray(R"("P"="a\x4")") << "P" << R"(a\x4)" << true;
    QTest::newRow("escape of another language") << QByteArray(R"("P"="a\tb")") << "P" << R"(a\tb)" << true;
    QTest::newRow("name with a single backslash") << QByteArray(R"("C:\Dir"="x")") << R"(C:\Dir)" << "x" << true;
    // A byte that is not UTF-8 is read as U+FFFD, and the line counts as damaged.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\"P\"=\"a\xff\"") << "P" << QString::fromUtf16(u"a\ufffd") << true;
}

// A line edited by hand is read as the person wrote it, never quietly changed, and it
// counts as damaged: the next write keeps a copy of the file before it writes the line
// in the store's own form.
void TestUserStore::handEditedLinesStayAsWritten()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, damaged);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    // Header, blank line and section header come first, so the line under test is the file's
    // fourth, which damagedLines reports as 4.
    const QByteArray content = "Windows Registry Editor Version 5.00\n\n" + KeyLine + line + "\n\"KF\"=dword:00000001\n";
    QVERIFY(writeFile(m_path, content));

    QCOMPARE(RegDocument::parse(content).damagedLines(), damaged ? QList<int>{4} : QList<int>{});
    UserStore store(m_path);
    QCOMPARE(store.read(Key, name), UserStore::Value(value));

    // Writing another value rewrites the hand-edited line in the store's own form: it reads the
    // same, the file is no longer damaged, and a copy is made only when the line was damaged.
    QVERIFY(store.write(Key, QStringLiteral("KF"), 0));
    QCOMPARE(store.read(Key, name), UserStore::Value(value));
    QVERIFY(!RegDocument::parse(readFile(m_path)).isDamaged());
    QCOMPARE(damagedCopies(m_path).size(), damaged ? 1 : 0);
}

void TestUserStore::unknownKindsSurviveWrites()
{
    QDir().mkpath(QFileInfo(m_path).path());
    // The file has no header line and holds a hex value, a kind that read does not return; a write
    // keeps that line byte for byte, and neither counts as damage, so no copy is made.
    QVERIFY(writeFile(m_path, "[Software\\Quorvin\\Partora\\Optionen]\n\"Blob\"=hex:01,02,03\n"));
    UserStore store(m_path);
    QCOMPARE(store.read(Key, QStringLiteral("Blob")), std::nullopt);
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    QVERIFY(readFile(m_path).contains("\n\"Blob\"=hex:01,02,03\n"));
    QVERIFY(QDir(QFileInfo(m_path).path()).entryList({QStringLiteral("user.reg.damaged-*")}).isEmpty());
}

void TestUserStore::unwritableFolderFailsQuietly()
{
    const QString folder = m_dir->filePath(QStringLiteral("ro"));
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = folder + QStringLiteral("/user.reg");
    // The first write succeeds while the tmpfs is writable; after the read-only remount a write
    // returns false and leaves both the file and the old value in place.
    QVERIFY(UserStore(path).write(Key, QStringLiteral("KF"), 1));
    const QByteArray before = readFile(path);
    QVERIFY(disk.remountReadOnly());

    QVERIFY(!UserStore(path).write(Key, QStringLiteral("KF"), 0));
    QCOMPARE(readFile(path), before);
    QCOMPARE(UserStore(path).read(Key, QStringLiteral("KF")), UserStore::Value(qint32(1)));
}

void TestUserStore::fullDiskKeepsTheStore()
{
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = folder + QStringLiteral("/user.reg");
    QVERIFY(UserStore(path).write(Key, QStringLiteral("KF"), 1));
    const QByteArray before = readFile(path);

    // 256 K characters cannot fit in the 64 KiB tmpfs, so the write fails and the file keeps its
    // earlier bytes.
    QVERIFY(!UserStore(path).write(Key, QStringLiteral("Big"), QString(256 * 1024, u'x')));
    QCOMPARE(readFile(path), before);
}

void TestUserStore::fourProgramsWritingLoseNothing()
{
    // Three other programs and this one write at the same time, each its own values.
    constexpr int Count = 100;
    const QStringList others = {QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("fourth")};
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const QString &prefix : others) {
        programs.push_back(std::make_unique<QProcess>());
        // Each other process, started from the program that SECOND_INSTANCE names, gets the store
        // path, the key, a name prefix and the count, and writes its own values; all 400 must be
        // present at the end, so no writer's rewrite may drop another's values.
        programs.back()->start(QStringLiteral(SECOND_INSTANCE),
                               {QStringLiteral("store"), m_path, Key, prefix, QString::number(Count)});
    }
    for (const auto &program : programs)
        QVERIFY(program->waitForStarted());
    UserStore store(m_path);
    for (int i = 0; i < Count; ++i)
        QVERIFY(store.write(Key, QStringLiteral("first") + QString::number(i), i));
    for (const auto &program : programs) {
        QVERIFY(program->waitForFinished(120000));
        // A nonzero exit code means one of that program's writes failed.
        QCOMPARE(program->exitCode(), 0); // every write of theirs was done
    }

    for (const QString &prefix : QStringList{QStringLiteral("first")} + others) {
        for (int i = 0; i < Count; ++i)
            QCOMPARE(store.read(Key, prefix + QString::number(i)), UserStore::Value(qint32(i)));
    }
}

void TestUserStore::lockWaitsInTurnAndGivesUpInTime()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    const QString lockPath = m_path + QStringLiteral(".lock");
    // The lock lives in a file beside the store with ".lock" added, and a wait of 0 takes it only
    // if it is free.
    auto holder = std::make_unique<ExclusiveFileLock>(lockPath);
    QVERIFY(holder->lock(std::chrono::milliseconds(0)));

    // A holder that hangs: the waiter gives up when its time is up.
    ExclusiveFileLock waiter(lockPath);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!waiter.lock(std::chrono::milliseconds(200)));
    // The elapsed time shows that the waiter waited the whole 200 ms before lock returned false,
    // rather than failing at once.
    QVERIFY(waited.elapsed() >= 200);

    // The wait that was given up does not keep the lock from the next writer once the
    // holder lets go, and a writer that waits is let in when it does.
    ExclusiveFileLock next(lockPath);
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Destroying the holder must let the lock go, since that is the only release this test
        // makes.
        holder.reset();
    });
    // The 30 s wait only bounds the test; the lock must be granted soon after the release about
    // 100 ms in.
    const bool granted = next.lock(std::chrono::seconds(30));
    release.join();
    QVERIFY(granted);
}

void TestUserStore::removeKeyTakesSubkeysAndKeepsSiblings()
{
    UserStore store(m_path);
    const QString classes = QStringLiteral("Software\\Classes\\");
    QVERIFY(store.write(classes + QStringLiteral("Lumivax.Lumiframe"), QStringLiteral("Library"), QStringLiteral("/a")));
    QVERIFY(store.write(classes + QStringLiteral("Lumivax.Lumiframe\\Sub"), QStringLiteral("N"), 1));
    // The third key's name begins with the name of the key to be removed, so removal must match
    // whole key names, not prefixes.
    QVERIFY(store.write(classes + QStringLiteral("Lumivax.LumiframeX"), QStringLiteral("Library"), QStringLiteral("/b")));

    // The key is named in another case; it goes with its subkey, while the parent section and the
    // sibling key stay.
    QVERIFY(store.removeKey(classes.toUpper() + QStringLiteral("lumivax.lumiframe")));
    QCOMPARE(store.read(classes + QStringLiteral("Lumivax.Lumiframe"), QStringLiteral("Library")), std::nullopt);
    QCOMPARE(store.read(classes + QStringLiteral("Lumivax.Lumiframe\\Sub"), QStringLiteral("N")), std::nullopt);
    QCOMPARE(store.read(classes + QStringLiteral("Lumivax.LumiframeX"), QStringLiteral("Library")),
             UserStore::Value(QStringLiteral("/b")));
    const QByteArray content = readFile(m_path);
    QVERIFY(!content.contains("Lumivax.Lumiframe]"));
    QVERIFY(!content.contains("Lumivax.Lumiframe\\Sub]"));
    QVERIFY(content.contains("[Software\\Classes]"));

    // Removing a key that is already gone still returns true.
    QVERIFY(store.removeKey(classes + QStringLiteral("Lumivax.Lumiframe"))); // already gone
}

void TestUserStore::removeKeyWithoutStoreCreatesNothing()
{
    // Without a store file, removing a key succeeds and creates no file.
    QVERIFY(UserStore(m_path).removeKey(QStringLiteral("Software\\Classes\\X")));
    QVERIFY(!QFile::exists(m_path));
}

void TestUserStore::onlyARegularFileIsAStore_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("pipe") << true;
    QTest::newRow("folder") << false;
}

// A pipe at the store's path once made every read wait for a writer, and a write wait
// while it held the lock, so that every other writer failed too. Now neither waits,
// the store reads as empty and nothing is written through or in place of it.
void TestUserStore::onlyARegularFileIsAStore()
{
    QFETCH(bool, pipe);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(m_path));

    UserStore store(m_path);
    // The read and write run on another thread, so that an open which waits on the pipe cannot
    // hang the test beyond the 10 s bound.
    auto done = std::async(std::launch::async, [&store] {
        const auto value = store.read(Key, QStringLiteral("KF"));
        const auto readStatus = store.status();
        const bool written = store.write(Key, QStringLiteral("KF"), 1);
        return std::tuple(value, readStatus, written, store.status());
    });
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the waiting side go on, so that the test ends and tells.
        const int other = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NONBLOCK);
        done.wait();
        ::close(other);
        QFAIL("the store waited for the pipe");
    }
    const auto [value, readStatus, written, writeStatus] = done.get();
    QCOMPARE(value, std::nullopt);
    // status reports NotAFile after the read as well as after the write, and the write returns
    // false.
    QCOMPARE(readStatus, UserStore::Status::NotAFile);
    QVERIFY(!written);
    QCOMPARE(writeStatus, UserStore::Status::NotAFile);

    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(m_path).constData(), &info), 0);
    // lstat shows the pipe or the folder still in place, neither replaced nor written through, and
    // no copy was made beside it.
    QVERIFY(pipe ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode));
    QVERIFY(damagedCopies(m_path).isEmpty());
}

// It names the last file split; a copy of damaged content names as much.
void TestUserStore::storeIsTheUsersOwn()
{
    const auto modeOf = [](const QString &path) {
        struct stat info;
        // modeOf returns only the permission bits, or 0 when the path cannot be stat'ed.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    };
    UserStore store(m_path);
    QVERIFY(store.write(Key, QStringLiteral("LastFile"), QStringLiteral("/home/user/secret.avi")));
    // The store is created with mode 0600, readable only by its owner.
    QCOMPARE(modeOf(m_path), 0600u);

    QVERIFY(writeFile(m_path, KeyLine + "garbage\n"));
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    QCOMPARE(damagedCopies(m_path).size(), 1);
    // The copy of the damage gets 0600 as well, and the store keeps 0600 after it is rewritten.
    QCOMPARE(modeOf(QFileInfo(m_path).path() + u'/' + damagedCopies(m_path).first()), 0600u);
    QCOMPARE(modeOf(m_path), 0600u);
}

void TestUserStore::readsSeeEveryChange_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("settled");
    QTest::newRow("replaced by a rename, just written") << true << false;
    QTest::newRow("replaced by a rename, written long ago") << true << true;
    QTest::newRow("rewritten in place, just written") << false << false;
    QTest::newRow("rewritten in place, written long ago") << false << true;
}

// The store parses its file again only when a stat shows it changed; another program's
// rewrite of the same length is a change all the same, however soon it follows.
void TestUserStore::readsSeeEveryChange()
{
    QFETCH(bool, replaced);
    QFETCH(bool, settled);
    const QByteArray before = "Windows Registry Editor Version 5.00\n\n" + KeyLine + "\"P\"=\"aaaa\"\n";
    QByteArray after = before;
    after.replace("aaaa", "bbbb");
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QVERIFY(writeFile(m_path, before));
    // The settled rows move the modification time back 60 s, so the rewrite's time surely differs;
    // the other rows rewrite at once, with the same length either way.
    if (settled) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    UserStore store(m_path);
    QCOMPARE(store.read(Key, QStringLiteral("P")), UserStore::Value(QStringLiteral("aaaa")));
    // The second read finds the file unchanged; only the change that follows must make the store
    // parse it again.
    QCOMPARE(store.read(Key, QStringLiteral("P")), UserStore::Value(QStringLiteral("aaaa")));
    if (replaced) {
        // ReplaceWholeFile puts a new file in place under the same path; an empty result means
        // success.
        QVERIFY(!ReplaceWholeFile(m_path, after));
    } else {
        QFile file(m_path);
        // Opening read-write neither truncates nor replaces the file, and "bbbb" has the same
        // length as "aaaa", so the size stays the same.
        QVERIFY(file.open(QIODevice::ReadWrite)); // the same file, not truncated
        QCOMPARE(file.write(after), after.size());
    }
    QCOMPARE(store.read(Key, QStringLiteral("P")), UserStore::Value(QStringLiteral("bbbb")));
}

// A store past the size limit is read as any other, and written only where the write
// leaves it no larger; a write that would grow it is refused and says so.
void TestUserStore::largeStoreIsReadButNotGrown()
{
    UserStore store(m_path);
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    // In the store's own form, so that a write of the same value leaves the same length.
    const QByteArray content =
        readFile(m_path) + "\"Blob\"=hex:" + QByteArray("00,").repeated(UserStore::SizeLimit / 3 + 1) + "00\n";
    QVERIFY(writeFile(m_path, content));

    QCOMPARE(store.read(Key, QStringLiteral("KF")), UserStore::Value(qint32(1)));
    // A new value would make the file longer, so the write is refused, status gives TooLarge and
    // the file keeps its size.
    QVERIFY(!store.write(Key, QStringLiteral("LastFile"), QStringLiteral("/x")));
    QCOMPARE(store.status(), UserStore::Status::TooLarge);
    QCOMPARE(readFile(m_path).size(), content.size());

    // A dword is always eight hex digits, so changing KF from 1 to 0 keeps the length; the write
    // is allowed and status goes back to NoError.
    QVERIFY(store.write(Key, QStringLiteral("KF"), 0)); // the same length
    QCOMPARE(store.status(), UserStore::Status::NoError);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), UserStore::Value(qint32(0)));
    QCOMPARE(readFile(m_path).size(), content.size());
}

QTEST_GUILESS_MAIN(TestUserStore)
#include "tst_userstore.moc"
