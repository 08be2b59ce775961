// The per-user settings store: its file layout, kinds and escapes, names without
// regard to case, damaged files, failed writes and two programs writing at once.
#include "platform/userstore.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(UserStore::Value)

namespace {

const QString Key = QStringLiteral("Software\\Quorvin\\Partora\\Optionen");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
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
    void unknownKindsSurviveWrites();
    void unwritableFolderFailsQuietly();
    void fullDiskKeepsTheStore();
    void twoProgramsWritingLoseNothing();
    void removeKeyTakesSubkeysAndKeepsSiblings();
    void removeKeyWithoutStoreCreatesNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestUserStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("Quorvin/user.reg"));
}

void TestUserStore::valuesRoundTrip_data()
{
    QTest::addColumn<UserStore::Value>("value");
    QTest::newRow("plain text") << UserStore::Value(QStringLiteral("/tmp"));
    QTest::newRow("empty text") << UserStore::Value(QString());
    QTest::newRow("quotes and backslashes") << UserStore::Value(QStringLiteral("C:\\a \"b\"\\"));
    QTest::newRow("line breaks and tab") << UserStore::Value(QStringLiteral("a\nb\r\tc"));
    QTest::newRow("NUL inside") << UserStore::Value(QString::fromUtf16(u"a\0b", 3));
    QTest::newRow("umlauts") << UserStore::Value(QStringLiteral("/home/jörg/Übung ß"));
    QTest::newRow("zero") << UserStore::Value(qint32(0));
    QTest::newRow("minus one") << UserStore::Value(qint32(-1));
    QTest::newRow("smallest") << UserStore::Value(std::numeric_limits<qint32>::min());
    QTest::newRow("largest") << UserStore::Value(std::numeric_limits<qint32>::max());
}

void TestUserStore::valuesRoundTrip()
{
    QFETCH(UserStore::Value, value);
    UserStore store(m_path);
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
    QVERIFY(store.write(logfiles.toUpper(), QStringLiteral("LogfilePath"), QStringLiteral("/b")));
    QCOMPARE(store.read(logfiles.toLower(), QStringLiteral("LOGFILEPATH")), UserStore::Value(QStringLiteral("/b")));
    const QByteArray content = readFile(m_path);
    QCOMPARE(content.count("Logfiles]"), 1);
    QVERIFY(content.contains("\"LogFilePath\"=\"/b\"")); // the first spelling stays
}

void TestUserStore::missingFileKeyOrValue()
{
    UserStore store(m_path);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), std::nullopt);
    QVERIFY(store.write(Key, QStringLiteral("KF"), 1));
    QCOMPARE(store.read(Key, QStringLiteral("DF")), std::nullopt);
    QCOMPARE(store.read(Key + QStringLiteral("\\Sub"), QStringLiteral("KF")), std::nullopt);
}

void TestUserStore::damagedFileIsKeptBeforeTheFirstWrite()
{
    QDir().mkpath(QFileInfo(m_path).path());
    const QByteArray damaged = "Windows Registry Editor Version 5.00\n"
                               "[Software\\Quorvin\\Partora\\Optionen]\n"
                               "\"KF\"=dword:00000001\n"
                               "\"DF\"=dword:xyz\n"
                               "this line is garbage\n"
                               "\"SplitPath\"=\"/unterminated\n";
    writeFile(m_path, damaged);
    UserStore store(m_path);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), UserStore::Value(qint32(1)));
    QCOMPARE(store.read(Key, QStringLiteral("DF")), std::nullopt);
    QCOMPARE(store.read(Key, QStringLiteral("SplitPath")), std::nullopt);
    QCOMPARE(readFile(m_path), damaged); // reading never changes the file

    QVERIFY(store.write(Key, QStringLiteral("LastFile"), QStringLiteral("/x")));
    const QStringList copies = QDir(QFileInfo(m_path).path()).entryList({QStringLiteral("user.reg.damaged-*")});
    QCOMPARE(copies.size(), 1);
    QCOMPARE(readFile(QFileInfo(m_path).path() + u'/' + copies.first()), damaged);
    QCOMPARE(store.read(Key, QStringLiteral("KF")), UserStore::Value(qint32(1)));
    QCOMPARE(store.read(Key, QStringLiteral("LastFile")), UserStore::Value(QStringLiteral("/x")));

    QVERIFY(store.write(Key, QStringLiteral("KF"), 0)); // repaired now: no second copy
    QCOMPARE(QDir(QFileInfo(m_path).path()).entryList({QStringLiteral("user.reg.damaged-*")}).size(), 1);
}

void TestUserStore::unknownKindsSurviveWrites()
{
    QDir().mkpath(QFileInfo(m_path).path());
    writeFile(m_path, "[Software\\Quorvin\\Partora\\Optionen]\n\"Blob\"=hex:01,02,03\n");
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

    QVERIFY(!UserStore(path).write(Key, QStringLiteral("Big"), QString(256 * 1024, u'x')));
    QCOMPARE(readFile(path), before);
}

void TestUserStore::twoProgramsWritingLoseNothing()
{
    constexpr int Count = 150;
    QProcess other;
    other.start(QStringLiteral(SECOND_INSTANCE),
                {QStringLiteral("store"), m_path, Key, QStringLiteral("other"), QString::number(Count)});
    QVERIFY(other.waitForStarted());
    UserStore store(m_path);
    for (int i = 0; i < Count; ++i)
        QVERIFY(store.write(Key, QStringLiteral("mine") + QString::number(i), i));
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);

    for (int i = 0; i < Count; ++i) {
        QCOMPARE(store.read(Key, QStringLiteral("mine") + QString::number(i)), UserStore::Value(qint32(i)));
        QCOMPARE(store.read(Key, QStringLiteral("other") + QString::number(i)), UserStore::Value(qint32(i)));
    }
}

void TestUserStore::removeKeyTakesSubkeysAndKeepsSiblings()
{
    UserStore store(m_path);
    const QString classes = QStringLiteral("Software\\Classes\\");
    QVERIFY(store.write(classes + QStringLiteral("Lumivax.Lumiframe"), QStringLiteral("Library"), QStringLiteral("/a")));
    QVERIFY(store.write(classes + QStringLiteral("Lumivax.Lumiframe\\Sub"), QStringLiteral("N"), 1));
    QVERIFY(store.write(classes + QStringLiteral("Lumivax.LumiframeX"), QStringLiteral("Library"), QStringLiteral("/b")));

    QVERIFY(store.removeKey(classes.toUpper() + QStringLiteral("lumivax.lumiframe")));
    QCOMPARE(store.read(classes + QStringLiteral("Lumivax.Lumiframe"), QStringLiteral("Library")), std::nullopt);
    QCOMPARE(store.read(classes + QStringLiteral("Lumivax.Lumiframe\\Sub"), QStringLiteral("N")), std::nullopt);
    QCOMPARE(store.read(classes + QStringLiteral("Lumivax.LumiframeX"), QStringLiteral("Library")),
             UserStore::Value(QStringLiteral("/b")));
    const QByteArray content = readFile(m_path);
    QVERIFY(!content.contains("Lumivax.Lumiframe]"));
    QVERIFY(!content.contains("Lumivax.Lumiframe\\Sub]"));
    QVERIFY(content.contains("[Software\\Classes]"));

    QVERIFY(store.removeKey(classes + QStringLiteral("Lumivax.Lumiframe"))); // already gone
}

void TestUserStore::removeKeyWithoutStoreCreatesNothing()
{
    QVERIFY(UserStore(m_path).removeKey(QStringLiteral("Software\\Classes\\X")));
    QVERIFY(!QFile::exists(m_path));
}

QTEST_GUILESS_MAIN(TestUserStore)
#include "tst_userstore.moc"
