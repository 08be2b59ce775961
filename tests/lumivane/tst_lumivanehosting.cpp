// The gradient label as a host meets it: created by "Lumivax.Lumiframe" from the
// library loaded at run time (this test does not link it), newly placed or loaded
// from a bag, its About box with the vertical title bar, the instance count behind
// DllCanUnloadNow, and registration of the library's path.
#include "platform/controlhost.h"
#include "platform/controllibrary.h"
#include "platform/propertybag.h"
#include "tests/support/errortext.h"
#include "tests/support/libraryentrypoint.h"
#include "tests/support/modaldialogs.h"

#include <QApplication>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The identifier the host resolves to the label class; a name one character longer is refused in
// unknownIdentifierIsRefused.
const QString Identifier = QStringLiteral("Lumivax.Lumiframe");
// LibraryFolder is the folder ControlHost searches, while LibraryPath is the library file whose
// exported entry points are resolved directly and which registration must record.
const QString LibraryFolder = QStringLiteral(LUMIVANE_LIBRARY_FOLDER);
const QString LibraryPath = QStringLiteral(LUMIVANE_LIBRARY_PATH);

} // namespace

class TestLumivaneHosting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newlyPlacedByIdentifier();
    void loadedFromABag();
    void unknownIdentifierIsRefused();
    void aboutBoxShowsTheVerticalTitleBar();
    void cannotUnloadWhileALabelLives();
    void registration();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest runs init before each test function, so every test gets its own empty directory as
// XDG_CONFIG_HOME; assigning the new unique_ptr destroys the previous QTemporaryDir, which removes
// its folder.
void TestLumivaneHosting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_dir->path().toLocal8Bit());
}

void TestLumivaneHosting::newlyPlacedByIdentifier()
{
    QWidget form;
    // The host is given a user store and the folders to search; createControl returns either the
    // control or an error.
    const ControlOrError created = ControlHost(UserStore(), {LibraryFolder}).createControl(Identifier, &form);
    QVERIFY2(!created.error, errorText(created.error).constData());
    // Declared after form, label is destroyed first and leaves its parent before the form deletes
    // its children.
    std::unique_ptr<QWidget> label(created.control);
    QCOMPARE(label->metaObject()->className(), "Lumivane::Lumiframe");
    QCOMPARE(label->property("Caption").toString(), QStringLiteral(" Marrowby Orvenna"));
    QCOMPARE(label->property("Font").value<QFont>().family(), QStringLiteral("Arial"));
}

void TestLumivaneHosting::loadedFromABag()
{
    // Font and StartColor are absent, so the label must fall back to its defaults for them;
    // 12582912 is 0xC00000, as the comparison below checks.
    const auto bag = PropertyBag::fromJson(R"({"properties": [
        {"name": "EndColor", "type": "int32", "value": 12582912},
        {"name": "Caption", "type": "text", "value": "Partora 2.0.1"},
        {"name": "VAlignment", "type": "int32", "value": 2},
        {"name": "Escapement", "type": "float", "value": 90},
        {"name": "URL", "type": "text", "value": "http://example.org"}]})");
    QVERIFY(!bag.error);
    QWidget form;
    // The container's font is set so that the missing Font shows up as this ambient font rather
    // than the newly placed Arial.
    form.setFont(QFont(QStringLiteral("Liberation Serif"), 10));
    // Passing the bag makes the host load the label from it instead of placing it new.
    std::unique_ptr<QWidget> label(ControlHost(UserStore(), {LibraryFolder}).createControl(Identifier, &form, &bag.bag).control);
    QVERIFY(label);
    QCOMPARE(label->property("Caption").toString(), QStringLiteral("Partora 2.0.1"));
    QCOMPARE(label->property("EndColor").toInt(), 0xC00000);
    QCOMPARE(label->property("VAlignment").toInt(), 2);
    QCOMPARE(label->property("Escapement").toDouble(), 90.0);
    QCOMPARE(label->property("URL").toString(), QStringLiteral("http://example.org"));
    // Not saved, StartColor keeps the newly placed white.
    QCOMPARE(label->property("StartColor").toInt(), 0xFFFFFF);
    // No saved font: the container's.
    QCOMPARE(label->property("Font").value<QFont>().family(), QStringLiteral("Liberation Serif"));
}

void TestLumivaneHosting::unknownIdentifierIsRefused()
{
    // Without a parent the failed creation still reports error 429, and its description quotes the
    // identifier asked for.
    const ControlOrError unknown =
        ControlHost(UserStore(), {LibraryFolder}).createControl(QStringLiteral("Lumivax.Lumiframe2"), nullptr);
    QCOMPARE(unknown.control, nullptr);
    QVERIFY(unknown.error);
    QCOMPARE(unknown.error->number, 429);
    QVERIFY2(unknown.error->description.contains(QStringLiteral("\"Lumivax.Lumiframe2\"")),
             qPrintable(unknown.error->description));
}

void TestLumivaneHosting::aboutBoxShowsTheVerticalTitleBar()
{
    QWidget form;
    QWidget *label = ControlHost(UserStore(), {LibraryFolder}).createControl(Identifier, &form).control;
    QVERIFY(label);
    form.show();
    QVariantMap titleBar;
    // The handler runs while the About dialog is open and before cmdOk closes it, so the title
    // bar's values are read inside it; without a child named Lumiframe1 nothing is recorded and
    // the comparisons below fail.
    answerNextDialog("Lumivane::AboutDialog", "cmdOk", [&](QWidget *dialog) {
        const QWidget *bar = dialog->findChild<QWidget *>(QStringLiteral("Lumiframe1"));
        if (!bar)
            return;
        for (const char *name : {"Caption", "Escapement", "VAlignment", "EndColor", "ForeColor"})
            titleBar.insert(QLatin1String(name), bar->property(name));
        titleBar.insert(QStringLiteral("height"), bar->height());
        titleBar.insert(QStringLiteral("dialogHeight"), dialog->height());
    });
    // The test does not link the library and has no Lumiframe type, so the slot is reached by name
    // through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(label, "ShowAboutBox"));
    QCOMPARE(titleBar.value(QStringLiteral("Caption")).toString(), QStringLiteral(" Marrowby Orvenna"));
    QCOMPARE(titleBar.value(QStringLiteral("Escapement")).toDouble(), 90.0);
    QCOMPARE(titleBar.value(QStringLiteral("VAlignment")).toInt(), 2);
    QCOMPARE(titleBar.value(QStringLiteral("EndColor")).toInt(), 0xC00000);
    QCOMPARE(titleBar.value(QStringLiteral("ForeColor")).toInt(), 0xFFFFFF);
    // The vertical title bar must run almost the full height of the dialog, within 2 pixels.
    QVERIFY(titleBar.value(QStringLiteral("height")).toInt() >= titleBar.value(QStringLiteral("dialogHeight")).toInt() - 2);
}

void TestLumivaneHosting::cannotUnloadWhileALabelLives()
{
    const ControlHost host(UserStore(), {LibraryFolder});
    // With no parent, only the unique_ptr owns the label, so reset below deletes it.
    std::unique_ptr<QWidget> label(host.createControl(Identifier, nullptr).control);
    QVERIFY(label);
    const auto canUnloadNow = libraryEntryPoint<DllCanUnloadNowFunction>(LibraryPath, "DllCanUnloadNow");
    QVERIFY(canUnloadNow);
    // While one label lives the library reports it cannot unload; after reset the count is back to
    // zero and it can.
    QVERIFY(!canUnloadNow());
    label.reset();
    QVERIFY(canUnloadNow());
}

void TestLumivaneHosting::registration()
{
    const auto registerServer = libraryEntryPoint<DllRegisterServerFunction>(LibraryPath, "DllRegisterServer");
    const auto unregisterServer = libraryEntryPoint<DllUnregisterServerFunction>(LibraryPath, "DllUnregisterServer");
    QVERIFY(registerServer && unregisterServer);
    // Registration writes the library's path under the class key in the user store, as the read
    // below checks.
    QVERIFY(registerServer());
    UserStore store;
    QCOMPARE(store.read(QStringLiteral("Software\\Classes\\Lumivax.Lumiframe"), QStringLiteral("Library")),
             UserStore::Value(LibraryPath));
    // Registered, the library is found without searching.
    const std::unique_ptr<QWidget> label(ControlHost(store, {}).createControl(Identifier, nullptr).control);
    QVERIFY(label);

    QVERIFY(unregisterServer());
    QCOMPARE(store.read(QStringLiteral("Software\\Classes\\Lumivax.Lumiframe"), QStringLiteral("Library")), std::nullopt);
    // After unregistering, the path is gone and the same creation yields no control.
    QCOMPARE(ControlHost(store, {}).createControl(Identifier, nullptr).control, nullptr);
}

QTEST_MAIN(TestLumivaneHosting)
#include "tst_lumivanehosting.moc"
