// The program's values in the store: their defaults in an empty store, each written and
// read back under its stored name and kind, and stored languages and check boxes that
// are neither of the program's numbers.
#include "partora/services/programsettings.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Every read and write in this file goes to the current user's store.
constexpr auto User = RegistryRoot::CurrentUser;

} // namespace

// Runs without a GUI (QTEST_GUILESS_MAIN); init gives every test function a fresh, empty store.
class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyStoreGivesDefaults();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void storedLanguage_data();
    void storedLanguage();
    void storedCheckBox_data();
    void storedCheckBox();

private:
    // Owned per test: init replaces it, which deletes the previous folder and with it the previous
    // test's store.
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestProgramSettings::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // Pointing XDG_CONFIG_HOME at the new empty folder makes the store look up its file there, so
    // no value written by an earlier test can be read.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

// In an empty store every getter returns its default; the two check boxes read as false rather
// than as an empty optional, so a missing value counts as unchecked.
void TestProgramSettings::emptyStoreGivesDefaults()
{
    const ProgramSettings settings;
    QCOMPARE(settings.language(), Language::English);
    QCOMPARE(settings.windowCornerTwips(), QPoint(0, 0));
    QCOMPARE(settings.defaultPieceSizeKB(), 0);
    QCOMPARE(settings.keepSizeAsDefault(), std::optional(false));
    QCOMPARE(settings.deletePiecesAfterJoining(), std::optional(false));
    QCOMPARE(settings.splitFolder(), QString());
    QCOMPARE(settings.lastFile(), QString());
    QCOMPARE(settings.logFolder(), QString());
}

// Each value is written through the class, read back through it, and found in the store
// under its own key and name with its own kind, untouched by the writes of the others.
using Write = std::function<void(ProgramSettings &)>;
using ReadBack = std::function<bool(const ProgramSettings &)>;
using StoreCheck = std::function<bool()>;

void TestProgramSettings::valuesRoundTrip_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<ReadBack>("readBack");
    QTest::addColumn<StoreCheck>("inStore");

    // Reads the raw stored number with -99 as the default, so a value that was never written
    // cannot pass for the expected one.
    const auto number = [](const QString &key, const QString &name, qint32 expected) {
        return StoreCheck([=] { return RegReadNumber(User, key, name, -99) == expected; });
    };
    const auto text = [](const QString &key, const QString &name, const QString &expected) {
        return StoreCheck([=] { return RegReadText(User, key, name, QStringLiteral("<none>")) == expected; });
    };
    using namespace SettingsKey;
    namespace Value = SettingsValue;

    // The language is stored as a number under the program key: German is 1 and English is 2.
    QTest::newRow("German")
        << Write([](ProgramSettings &s) { s.setLanguage(Language::German); })
        << ReadBack([](const ProgramSettings &s) { return s.language() == Language::German; })
        << number(Partora, Value::Language, 1);
    QTest::newRow("English")
        << Write([](ProgramSettings &s) { s.setLanguage(Language::English); })
        << ReadBack([](const ProgramSettings &s) { return s.language() == Language::English; })
        << number(Partora, Value::Language, 2);
    // The corner's x and y go into two separate numbers, left and top, stored exactly as given in
    // twips with no conversion.
    QTest::newRow("window corner")
        << Write([](ProgramSettings &s) { s.setWindowCornerTwips({6855, 1620}); })
        << ReadBack([](const ProgramSettings &s) { return s.windowCornerTwips() == QPoint(6855, 1620); })
        << StoreCheck([] {
               return RegReadNumber(User, Partora, Value::WindowLeft, 0) == 6855
                   && RegReadNumber(User, Partora, Value::WindowTop, 0) == 1620;
           });
    // Version and build are written as two texts and have no getter, so the read-back always
    // passes and only the store is checked.
    QTest::newRow("version")
        << Write([](ProgramSettings &s) { s.setProgramVersion(QStringLiteral("2.1"), QStringLiteral("7")); })
        << ReadBack([](const ProgramSettings &) { return true; }) // written for others to read
        << StoreCheck([] {
               return RegReadText(User, Partora, Value::Version, {}) == QStringLiteral("2.1")
                   && RegReadText(User, Partora, Value::Build, {}) == QStringLiteral("7");
           });
    QTest::newRow("piece size")
        << Write([](ProgramSettings &s) { s.setDefaultPieceSizeKB(1457); })
        << ReadBack([](const ProgramSettings &s) { return s.defaultPieceSizeKB() == 1457; })
        << number(Optionen, Value::SizeInKB, 1457);
    QTest::newRow("keep size on")
        << Write([](ProgramSettings &s) { s.setKeepSizeAsDefault(true); })
        << ReadBack([](const ProgramSettings &s) { return s.keepSizeAsDefault() == true; })
        << number(Optionen, Value::DefaultSizeChecked, 1);
    // Writing true and then false shows that false overwrites a stored 1 with 0, rather than
    // leaving the old value or removing it.
    QTest::newRow("keep size off")
        << Write([](ProgramSettings &s) {
               s.setKeepSizeAsDefault(true);
               s.setKeepSizeAsDefault(false);
           })
        << ReadBack([](const ProgramSettings &s) { return s.keepSizeAsDefault() == false; })
        << number(Optionen, Value::DefaultSizeChecked, 0);
    QTest::newRow("delete pieces")
        << Write([](ProgramSettings &s) { s.setDeletePiecesAfterJoining(true); })
        << ReadBack([](const ProgramSettings &s) { return s.deletePiecesAfterJoining() == true; })
        << number(Optionen, Value::DeletePiecesChecked, 1);
    const QString folder = QStringLiteral("/home/a/Filme");
    // The file name holds a non-ASCII letter and a space, and both must come back unchanged
    // through the text kind.
    const QString file = QStringLiteral("/home/a/Ä b.avi");
    const QString logs = QStringLiteral("/var/tmp/logs");
    QTest::newRow("split folder")
        << Write([=](ProgramSettings &s) { s.setSplitFolder(folder); })
        << ReadBack([=](const ProgramSettings &s) { return s.splitFolder() == folder; })
        << text(Optionen, Value::SplitPath, folder);
    QTest::newRow("last file")
        << Write([=](ProgramSettings &s) { s.setLastFile(file); })
        << ReadBack([=](const ProgramSettings &s) { return s.lastFile() == file; })
        << text(Optionen, Value::LastFile, file);
    // The log folder is kept under its own key, apart from the other options.
    QTest::newRow("log folder")
        << Write([=](ProgramSettings &s) { s.setLogFolder(logs); })
        << ReadBack([=](const ProgramSettings &s) { return s.logFolder() == logs; })
        << text(Logfiles, Value::LogfilePath, logs);
}

// Writes through one object and reads back through a new one, so a value passes only if it reached
// the store and not just the first object's members.
void TestProgramSettings::valuesRoundTrip()
{
    QFETCH(Write, write);
    QFETCH(ReadBack, readBack);
    QFETCH(StoreCheck, inStore);
    ProgramSettings settings;
    write(settings);
    QVERIFY(readBack(ProgramSettings()));
    QVERIFY(inStore());
}

// What the store may hold after another program or a hand edit, and the language read.
void TestProgramSettings::storedLanguage_data()
{
    QTest::addColumn<bool>("asText");
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<Language>("expected");
    QTest::newRow("German") << false << 1 << Language::German;
    QTest::newRow("English") << false << 2 << Language::English;
    // Every number other than 1, including 0, 3, negative numbers and 100, reads as English.
    QTest::newRow("zero") << false << 0 << Language::English;
    QTest::newRow("out of range") << false << 3 << Language::English;
    QTest::newRow("negative") << false << -1 << Language::English;
    QTest::newRow("a base number") << false << 100 << Language::English;
    // A 1 stored as text is not taken as a number, so the language falls back to English: only the
    // number kind is read.
    QTest::newRow("German as text") << true << 1 << Language::English;
}

void TestProgramSettings::storedLanguage()
{
    QFETCH(bool, asText);
    QFETCH(qint32, stored);
    QFETCH(Language, expected);
    // Writes raw values straight into the store, bypassing ProgramSettings, the way another
    // program or a hand edit would.
    if (asText)
        RegWriteText(User, SettingsKey::Partora, SettingsValue::Language, QString::number(stored));
    else
        RegWriteNumber(User, SettingsKey::Partora, SettingsValue::Language, stored);
    QCOMPARE(ProgramSettings().language(), expected);
}

void TestProgramSettings::storedCheckBox_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<std::optional<bool>>("expected");
    // Only 0 and 1 are check-box states; 2 and -1 read as an empty optional, so they are reported
    // as neither state instead of being forced to on or off.
    QTest::newRow("off") << 0 << std::optional(false);
    QTest::newRow("on") << 1 << std::optional(true);
    QTest::newRow("neither") << 2 << std::optional<bool>();
    QTest::newRow("negative") << -1 << std::optional<bool>();
}

void TestProgramSettings::storedCheckBox()
{
    QFETCH(qint32, stored);
    QFETCH(std::optional<bool>, expected);
    // Both boxes get the same stored number, so each row checks that both getters apply the same
    // rule.
    RegWriteNumber(User, SettingsKey::Optionen, SettingsValue::DefaultSizeChecked, stored);
    RegWriteNumber(User, SettingsKey::Optionen, SettingsValue::DeletePiecesChecked, stored);
    QCOMPARE(ProgramSettings().keepSizeAsDefault(), expected);
    QCOMPARE(ProgramSettings().deletePiecesAfterJoining(), expected);
}

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
