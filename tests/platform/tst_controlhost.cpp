// Creating a control by identifier from a library loaded at run time: found in the
// search folders or through its registration, properties given by the host, refusals
// with a clear error, the instance count behind DllCanUnloadNow, and registration.
#include "platform/controlhost.h"
#include "platform/controllibrary.h"
#include "platform/propertybag.h"
#include "platform/userstore.h"

#include "tests/support/errortext.h"
#include "tests/support/libraryentrypoint.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

const QString Identifier = QStringLiteral("Quorvin.TestControl");
// The folder and full path of the built test control library, fixed when the tests are built.
const QString LibraryFolder = QStringLiteral(TEST_CONTROLS_FOLDER);
const QString LibraryPath = QStringLiteral(TEST_CONTROLS_LIBRARY);

} // namespace

class TestControlHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createsFromSearchFolder();
    void hostGivesPropertiesFromBagOrInitialValues();
    void unknownIdentifierIsRefused();
    void registrationIsFollowedAndStaleOneIgnored();
    void canUnloadOnlyWithoutLiveInstances();
    void registerAndUnregister();

private:
    // init replaces this before each test, so the store file and any copied libraries never carry
    // over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_storePath;
};

void TestControlHost::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The library's own entry points use the default store, which follows this.
    qputenv("XDG_CONFIG_HOME", m_dir->path().toLocal8Bit());
    m_storePath = UserStore::defaultFilePath();
    // This guards that the test writes only inside its temporary folder and never into the real
    // user's settings.
    QVERIFY(m_storePath.startsWith(m_dir->path()));
}

void TestControlHost::createsFromSearchFolder()
{
    // The first search folder has no library in it, so the host has to go on to LibraryFolder. The
    // lookup with a lowercased identifier still finds the library, so matching identifiers ignores
    // case.
    const ControlHost host(UserStore(m_storePath), {m_dir->path(), LibraryFolder});
    QCOMPARE(host.libraryPath(Identifier.toLower()), LibraryPath);

    QWidget form;
    const ControlOrError created = host.createControl(Identifier, &form);
    QVERIFY2(!created.error, errorText(created.error).constData());
    QCOMPARE(created.control->parentWidget(), &form);
    QCOMPARE(created.control->metaObject()->className(), "TestControl");
}

void TestControlHost::hostGivesPropertiesFromBagOrInitialValues()
{
    const ControlHost host(UserStore(m_storePath), {LibraryFolder});
    // With no parent, nothing else owns the control, so the unique_ptr deletes it. Without a bag
    // the host calls initProperties.
    std::unique_ptr<QWidget> placed(host.createControl(Identifier, nullptr).control);
    QVERIFY(placed);
    QCOMPARE(placed->property("origin").toString(), QStringLiteral("initialised"));

    PropertyBag bag;
    bag.write(QStringLiteral("Origin"), PropertyBag::Value(QStringLiteral("from the bag")));
    // With a bag the host calls readProperties instead, so the Origin value in the bag reaches the
    // control.
    std::unique_ptr<QWidget> loaded(host.createControl(Identifier, nullptr, &bag).control);
    QVERIFY(loaded);
    QCOMPARE(loaded->property("origin").toString(), QStringLiteral("from the bag"));
}

void TestControlHost::unknownIdentifierIsRefused()
{
    const ControlHost host(UserStore(m_storePath), {LibraryFolder});
    const ControlOrError unknown = host.createControl(QStringLiteral("Quorvin.NoSuchControl"), nullptr);
    QCOMPARE(unknown.control, nullptr);
    QVERIFY(unknown.error);
    QCOMPARE(unknown.error->number, int(RuntimeError::CannotCreateObject));
    // The refusal names the unknown identifier in quotes, so the user can see which identifier
    // failed.
    QVERIFY2(unknown.error->description.contains(QStringLiteral("\"Quorvin.NoSuchControl\"")),
             qPrintable(unknown.error->description));

    // A folder without the library offers nothing either.
    const ControlHost empty(UserStore(m_storePath), {m_dir->path()});
    // Searching only a folder that lacks the library yields an empty path, and creating the
    // control then fails with an error that names the identifier.
    QVERIFY(empty.libraryPath(Identifier).isEmpty());
    const ControlOrError notFound = empty.createControl(Identifier, nullptr);
    QCOMPARE(notFound.control, nullptr);
    QVERIFY(notFound.error);
    QVERIFY2(notFound.error->description.contains(Identifier), qPrintable(notFound.error->description));
}

void TestControlHost::registrationIsFollowedAndStaleOneIgnored()
{
    // A copy elsewhere, registered: the host finds it without searching.
    const QString copy = m_dir->filePath(QStringLiteral("libcopied.so"));
    QVERIFY(QFile::copy(LibraryPath, copy));
    UserStore store(m_storePath);
    QVERIFY(store.write(controlClassKey(Identifier), ControlLibraryValueName, copy));
    // With no search folders at all, the library can only be found through the registered value,
    // which points at the copy.
    QCOMPARE(ControlHost(store, {}).libraryPath(Identifier), copy);

    // A registered file that is gone (or is not the control's library) is passed over.
    QVERIFY(store.write(controlClassKey(Identifier), ControlLibraryValueName, m_dir->filePath(QStringLiteral("gone.so"))));
    QCOMPARE(ControlHost(store, {LibraryFolder}).libraryPath(Identifier), LibraryPath);
    // The store file exists but is not the control's library, so this registration is skipped too
    // and the search folder wins.
    QVERIFY(store.write(controlClassKey(Identifier), ControlLibraryValueName, m_storePath));
    QCOMPARE(ControlHost(store, {LibraryFolder}).libraryPath(Identifier), LibraryPath);
}

void TestControlHost::canUnloadOnlyWithoutLiveInstances()
{
    const ControlHost host(UserStore(m_storePath), {LibraryFolder});
    std::unique_ptr<QWidget> first(host.createControl(Identifier, nullptr).control);
    QVERIFY(first);
    // DllCanUnloadNow is called straight from the loaded library, so it reflects the library's own
    // count of live instances.
    const auto canUnloadNow = libraryEntryPoint<DllCanUnloadNowFunction>(LibraryPath, "DllCanUnloadNow");
    QVERIFY(canUnloadNow);
    QVERIFY(!canUnloadNow());

    // A control owned by a form goes with the form.
    auto *form = new QWidget;
    QVERIFY(host.createControl(Identifier, form).control);
    // Deleting the unparented control is not enough while the form's control lives; only deleting
    // the form brings the count to zero.
    first.reset();
    QVERIFY(!canUnloadNow());
    delete form;
    QVERIFY(canUnloadNow());
}

void TestControlHost::registerAndUnregister()
{
    UserStore store(m_storePath);
    const QString otherKey = controlClassKey(Identifier + QStringLiteral("Other"));
    // This unrelated registration must survive unregistering, which shows that DllUnregisterServer
    // removes only this control's value.
    QVERIFY(store.write(otherKey, ControlLibraryValueName, QStringLiteral("/elsewhere/libother.so")));

    const auto registerServer = libraryEntryPoint<DllRegisterServerFunction>(LibraryPath, "DllRegisterServer");
    const auto unregisterServer = libraryEntryPoint<DllUnregisterServerFunction>(LibraryPath, "DllUnregisterServer");
    QVERIFY(registerServer && unregisterServer);
    QVERIFY(registerServer());
    QCOMPARE(store.read(controlClassKey(Identifier), ControlLibraryValueName), UserStore::Value(LibraryPath));
    QCOMPARE(ControlHost(store, {}).libraryPath(Identifier), LibraryPath);

    QVERIFY(unregisterServer());
    QCOMPARE(store.read(controlClassKey(Identifier), ControlLibraryValueName), std::nullopt);
    QCOMPARE(store.read(otherKey, ControlLibraryValueName), UserStore::Value(QStringLiteral("/elsewhere/libother.so")));
    QVERIFY(ControlHost(store, {}).libraryPath(Identifier).isEmpty());
    QVERIFY(unregisterServer()); // nothing left to remove is no failure
}

QTEST_MAIN(TestControlHost)
#include "tst_controlhost.moc"
