// The splitter's settings operations: defaults, the two kinds, empty text against a
// missing value, names without regard to case, and no cache.
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr auto User = RegistryRoot::CurrentUser;

// Where the current user's store file lies under the config folder set in init; one test edits
// this file by hand.
QString storePath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("Quorvin/user.reg"));
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reads_data();
    void reads();
    void logFolderIsOneValueInBothSpellings();
    void everyReadSeesTheFileAsItIsNow();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestRegistry::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

// What a read gives after a write (or none) of either kind, with the caller's defaults.
void TestRegistry::reads_data()
{
    // The written column holds both the kind and the value in one string, so a single data table
    // covers text, number and nothing written at all.
    QTest::addColumn<QString>("written");   // "text:…", "number:…" or "" for nothing written
    QTest::addColumn<QString>("textRead");  // RegReadText with default "fallback"
    QTest::addColumn<qint32>("numberRead"); // RegReadNumber with default -7

    QTest::newRow("fresh user") << "" << "fallback" << -7;
    QTest::newRow("text") << "text:/home/user" << "/home/user" << -7;
    // Writing an empty text reads back as empty, not as the caller's default, so an empty value
    // and a missing one stay distinct.
    QTest::newRow("empty text is not missing") << "text:" << "" << -7;
    // The written text has a NUL in the middle, and reading gives back only the part before it.
    QTest::newRow("text cut at its first NUL") << QStringLiteral("text:ab") + QChar(0) + QStringLiteral("cd") << "ab" << -7;
    QTest::newRow("number") << "number:3072" << "fallback" << 3072;
    QTest::newRow("negative number") << "number:-1" << "fallback" << -1;
    // A number written as text is never read as a number: RegReadNumber gives its default, and
    // RegReadText gives the digits.
    QTest::newRow("number that looks like text") << "text:3072" << "3072" << -7;
}

void TestRegistry::reads()
{
    QFETCH(QString, written);
    QFETCH(QString, textRead);
    QFETCH(qint32, numberRead);
    const QString key = SettingsKey::Optionen;
    if (written.startsWith(QStringLiteral("text:")))
        RegWriteText(User, key, QStringLiteral("Value"), written.mid(5));
    else if (written.startsWith(QStringLiteral("number:")))
        RegWriteNumber(User, key, QStringLiteral("Value"), written.mid(7).toInt());

    QCOMPARE(RegReadText(User, key, QStringLiteral("Value"), QStringLiteral("fallback")), textRead);
    // Both kinds are read from the same name in every row, showing that a value of one kind is
    // invisible to the reader of the other.
    QCOMPARE(RegReadNumber(User, key, QStringLiteral("Value"), -7), numberRead);
    // A value under another key stays missing after any of these writes.
    QCOMPARE(RegReadNumber(User, SettingsKey::Partora, SettingsValue::Language, 0), 0);
}

// The value names, and on the second write the key name, differ only in case between write and
// read, yet each write replaces the one value that is read.
void TestRegistry::logFolderIsOneValueInBothSpellings()
{
    RegWriteText(User, SettingsKey::Logfiles, QStringLiteral("LogfilePath"), QStringLiteral("/logs/a"));
    QCOMPARE(RegReadText(User, SettingsKey::Logfiles, QStringLiteral("LogFilePath"), QString()), QStringLiteral("/logs/a"));
    RegWriteText(User, SettingsKey::Logfiles.toLower(), QStringLiteral("LogFilePath"), QStringLiteral("/logs/b"));
    QCOMPARE(RegReadText(User, SettingsKey::Logfiles, QStringLiteral("LogfilePath"), QString()), QStringLiteral("/logs/b"));
}

void TestRegistry::everyReadSeesTheFileAsItIsNow()
{
    RegWriteNumber(User, SettingsKey::Optionen, SettingsValue::SizeInKB, 512);
    QCOMPARE(RegReadNumber(User, SettingsKey::Optionen, SettingsValue::SizeInKB, 0), 512);

    // The store file is rewritten behind the functions' backs; in its dword form 512 is 00000200
    // and 1024 is 00000400, so a read giving 1024 after the edit shows that nothing was cached.
    QFile file(storePath(*m_config));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray content = file.readAll();
    content.replace("dword:00000200", "dword:00000400");
    QVERIFY(file.resize(0));
    file.write(content);
    file.close();
    QCOMPARE(RegReadNumber(User, SettingsKey::Optionen, SettingsValue::SizeInKB, 0), 1024);

    // Once the file is gone the caller's default comes back, so a read never falls back on an
    // earlier state.
    QVERIFY(QFile::remove(storePath(*m_config)));
    QCOMPARE(RegReadNumber(User, SettingsKey::Optionen, SettingsValue::SizeInKB, 0), 0);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
