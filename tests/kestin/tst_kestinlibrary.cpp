// The Kestin library as a host meets it: roTextBox created by its identifier from the
// loaded library, registration, and the control's settings saved into a property bag
// and loaded back, with loading taking the values as stored.
#include "platform/controlhost.h"
#include "platform/controllibrary.h"
#include "platform/hostedcontrol.h"
#include "platform/propertybag.h"
#include "platform/userstore.h"

#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// The host finds the control by this identifier without regard to case: createdByIdentifier asks
// for the upper-cased form and still gets this library's path.
const QString Identifier = QStringLiteral("Orvalin.roTextBox");
// The library's folder is what every host here is given to search, so the control comes from this
// build and not from a registered copy elsewhere.
const QString LibraryPath = QStringLiteral(KESTIN_LIBRARY);

} // namespace

// Each slot runs after init, so each test starts with its own empty configuration folder, and
// registration done by one test cannot be seen by the next.
class TestKestinLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createdByIdentifier();
    void registration();
    void saveAndLoadRoundTrip();
    void savedInItsOrder();
    void loadingTakesValuesAsStored();

private:
    // With a bag, the control loads the bag's values as it is created. Without one, it starts at
    // its defaults. The caller owns the result, which is null when creation failed.
    std::unique_ptr<QWidget> create(const PropertyBag *bag = nullptr);

    // Replacing the pointer in init deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKestinLibrary::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Anything read or written under XDG_CONFIG_HOME now goes to this test's own folder.
    qputenv("XDG_CONFIG_HOME", m_dir->path().toLocal8Bit());
}

std::unique_ptr<QWidget> TestKestinLibrary::create(const PropertyBag *bag)
{
    const ControlHost host(UserStore(), {QFileInfo(LibraryPath).absolutePath()});
    const ControlOrError created = host.createControl(Identifier, nullptr, bag);
    // The error is only logged, so the calling test's QVERIFY on the returned widget reports the
    // failure.
    if (created.error)
        qWarning() << created.error->description;
    return std::unique_ptr<QWidget>(created.control);
}

void TestKestinLibrary::createdByIdentifier()
{
    const ControlHost host(UserStore(), {QFileInfo(LibraryPath).absolutePath()});
    // The upper-cased identifier still resolves to the same path, which shows that the lookup
    // ignores case.
    QCOMPARE(host.libraryPath(Identifier.toUpper()), LibraryPath);
    std::unique_ptr<QWidget> control = create();
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), "Kestin::roTextBox");
    QVERIFY(qobject_cast<HostedControl *>(control.get()));
    // A host and a property page work by property name.
    QVERIFY(control->setProperty("Format", 1));
    // Setting only Format to 1 also moves Alignment to 1 and Text to "0,00", so the format setter
    // adjusts the properties that depend on it.
    QCOMPARE(control->property("Alignment").toInt(), 1);
    QCOMPARE(control->property("Text").toString(), QStringLiteral("0,00"));
}

void TestKestinLibrary::registration()
{
    QLibrary library(LibraryPath);
    // The three exports are looked up by name and cast to the function types the platform
    // declares; any of them missing fails the next check.
    const auto registerServer = reinterpret_cast<DllRegisterServerFunction>(library.resolve("DllRegisterServer"));
    const auto unregisterServer = reinterpret_cast<DllUnregisterServerFunction>(library.resolve("DllUnregisterServer"));
    const auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(library.resolve("DllCanUnloadNow"));
    QVERIFY(registerServer && unregisterServer && canUnloadNow);

    QVERIFY(registerServer());
    // Registering records the library's path under the identifier's class key in the user store.
    const auto recorded = UserStore().read(controlClassKey(Identifier), ControlLibraryValueName);
    QVERIFY(recorded);
    // Canonical paths are compared, so a recorded path that differs only by links or relative
    // parts still matches.
    QCOMPARE(QFileInfo(std::get<QString>(*recorded)).canonicalFilePath(),
             QFileInfo(LibraryPath).canonicalFilePath());

    {
        std::unique_ptr<QWidget> control = create();
        QVERIFY(control);
        // While a control created from the library is alive, the library reports that it must stay
        // loaded.
        QVERIFY(!canUnloadNow());
    }
    // Once the scope has destroyed the control, unloading is allowed again.
    QVERIFY(canUnloadNow());
    QVERIFY(unregisterServer());
    // Unregistering removes the recorded value, so the read finds nothing.
    QVERIFY(!UserStore().read(controlClassKey(Identifier), ControlLibraryValueName));
}

void TestKestinLibrary::saveAndLoadRoundTrip()
{
    std::unique_ptr<QWidget> placed = create();
    QVERIFY(placed);
    const QList<std::pair<const char *, QVariant>> settings = {
        {"Format", 8}, {"Mask", QStringLiteral("?\?-###")}, {"Text", QStringLiteral("AB-123")},
        {"Nachkomma", 3}, {"Min", -5}, {"Max", 99}, {"MultiLine", true}, {"AlwaysUpper", true},
        {"AutoSelect", false}, {"Waehrung", QStringLiteral("EUR")}, {"EuroFaktor", QStringLiteral("1")},
        {"FloskelFile", QStringLiteral("/tmp/floskeln.txt")}, {"FloskelReplace", false},
        {"ShowButton", true}, {"BackColor", 0x00FFEEDDu}, {"ForeColor", 0x80000012u},
        {"Locked", true}, {"PasswordChar", QStringLiteral("*")}, {"ToolTipButton", QStringLiteral("Liste")},
        {"LinkTimeout", 70}, {"MousePointer", 2}, {"Enabled", false},
    };
    for (const auto &[name, value] : settings)
        QVERIFY2(placed->setProperty(name, value), name);

    PropertyBag bag;
    qobject_cast<HostedControl *>(placed.get())->writeProperties(bag);
    // The bag is written to JSON and parsed again, so loading below sees only what survives that
    // form.
    const auto reread = PropertyBag::fromJson(bag.toJson());
    QVERIFY(!reread.error);
    // The property is named Waehrung, but the bag stores it under the name "Währung", so bag names
    // need not be property names.
    QVERIFY(reread.bag.contains(QStringLiteral("Währung")));

    std::unique_ptr<QWidget> loaded = create(&reread.bag);
    QVERIFY(loaded);
    for (const auto &[name, value] : settings)
        QCOMPARE(loaded->property(name), placed->property(name));
    QCOMPARE(loaded->property("MaxLength").toInt(), 6);
}

void TestKestinLibrary::savedInItsOrder()
{
    std::unique_ptr<QWidget> control = create();
    QVERIFY(control);
    control->setProperty("HelpFile", QStringLiteral("hilfe.qch"));
    control->setProperty("Format", 7);
    control->setProperty("Text", QStringLiteral("3"));
    control->setProperty("BackColor", 0x00FFFFFFu);
    control->setProperty("Max", 10);
    PropertyBag bag;
    qobject_cast<HostedControl *>(control.get())->writeProperties(bag);
    // The names follow the control's own order and not the order of the setters: HelpFile, set
    // first, is saved last. SelStart, MaxLength and Alignment are saved too, although none of them
    // was set here.
    QCOMPARE(bag.names(), (QStringList{"BackColor", "Text", "SelStart", "MaxLength", "Format", "Max",
                                       "Alignment", "HelpFile"}));
}

void TestKestinLibrary::loadingTakesValuesAsStored()
{
    PropertyBag bag;
    bag.write(QStringLiteral("Format"), PropertyBag::Value(qint32(2)));
    bag.write(QStringLiteral("MaxLength"), PropertyBag::Value(qint32(20)));
    bag.write(QStringLiteral("Text"), PropertyBag::Value(QStringLiteral("1.5.01")));
    std::unique_ptr<QWidget> date = create(&bag);
    QVERIFY(date);
    // The Format setter holds a date field's MaxLength at 10, yet loading keeps the stored 20, and
    // "1.5.01" is not normalised as leaving the field would do.
    QCOMPARE(date->property("MaxLength").toInt(), 20);
    QCOMPARE(date->property("Text").toString(), QStringLiteral("1.5.01"));

    PropertyBag amount;
    amount.write(QStringLiteral("Format"), PropertyBag::Value(qint32(1)));
    amount.write(QStringLiteral("Alignment"), PropertyBag::Value(qint32(0)));
    amount.write(QStringLiteral("Nachkomma"), PropertyBag::Value(qint16(9)));
    std::unique_ptr<QWidget> money = create(&amount);
    QVERIFY(money);
    // Alignment is stored as 0, but an amount field still comes up with 1, the alignment the
    // Format setter gives it.
    QCOMPARE(money->property("Alignment").toInt(), 1);
    // The stored 9, written as a 16-bit value, is kept, although the Nachkomma setter would limit
    // it to 5.
    QCOMPARE(money->property("Nachkomma").toInt(), 9);

    PropertyBag masked;
    masked.write(QStringLiteral("Format"), PropertyBag::Value(qint32(8)));
    masked.write(QStringLiteral("Mask"), PropertyBag::Value(QStringLiteral("##")));
    masked.write(QStringLiteral("Text"), PropertyBag::Value(QStringLiteral("abc")));
    masked.write(QStringLiteral("Alignment"), PropertyBag::Value(qint32(42)));
    std::unique_ptr<QWidget> user = create(&masked);
    QVERIFY(user);
    // The mask "##" would refuse letters when typed, but loading keeps "abc" as stored.
    QCOMPARE(user->property("Text").toString(), QStringLiteral("abc"));
    QCOMPARE(user->property("Alignment").toInt(), 0); // not an alignment: the default
}

QTEST_MAIN(TestKestinLibrary)
#include "tst_kestinlibrary.moc"
