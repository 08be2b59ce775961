// The target-drive window, the options dialog and the About box, opened from the main
// window's menu and button and used with real mouse and key events: their lines, fields
// and captions in both languages, the folder pickers and the log-folder refusal
// answered through the dialog service, what OK stores, the language switch that
// retitles every open window, their place on the main window's corner, their fixed
// size and missing close box, and the About box's title bar and links.
#include "partora/services/languagetable.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/windows/currentlanguage.h"
#include "partora/windows/helpwindow.h"
#include "platform/controllibrary.h"
#include "platform/tempfolder.h"
#include "platform/twips.h"
#include "platform/volumeinfo.h"
#include "tests/partora/windows/secondarywindowtesting.h"
#include "tests/support/libraryentrypoint.h"
#include "tests/support/tmpfsmount.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrlQuery>

using namespace SecondaryWindowTesting;
using namespace WindowTesting;

namespace {

// Bytes in one binary gigabyte; the 2 * GiB volume in targetDriveLines has 2 * 1024 = 2,048 MB of
// size and, with nothing written, as much free space, which is the number both expected lines
// carry.
constexpr qint64 GiB = 1024LL * 1024 * 1024;

QString storedText(const QString &key, const QString &name)
{
    return RegReadText(RegistryRoot::CurrentUser, key, name, QStringLiteral("<none>"));
}

// Writes the split folder straight into the store, as another instance would, so a test can decide
// what the target-drive and options windows find when they open.
void storeSplitFolder(const QString &folder)
{
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SplitPath, folder);
}

// Scans the top-level widgets and returns the first visible HelpWindow, or nullptr when none is
// shown; cleanup deletes the result so the next test finds only its own help window.
HelpWindow *shownHelpWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(widget); help && help->isVisible())
            return help;
    }
    return nullptr;
}

// Receives the addresses the program hands to the desktop.
class DesktopUrls : public QObject
{
    Q_OBJECT

public:
    // Registers this object for the http and mailto schemes, so QDesktopServices::openUrl calls
    // the open slot instead of starting a browser or mail program.
    DesktopUrls()
    {
        for (const char *scheme : {"http", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Removes both handlers again, so no later openUrl reaches an object that no longer exists.
    ~DesktopUrls() override
    {
        for (const char *scheme : {"http", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // Every address handed to the desktop, in call order; aboutBoxLinks expects the web link at
    // index 0 and the mail at index 1.
    QList<QUrl> opened;

public slots:
    // Qt calls this slot by the name "open" given to setUrlHandler, so the name must stay as it
    // is.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Each test slot gets a fresh user from init, drives the windows with QTest mouse and key events
// and ends in cleanup.
class TestSecondaryWindows : public QObject
{
    Q_OBJECT

private slots:
    // Starts the run once and sets the default locale to US English, whose comma grouping the
    // expected "2,048 MB" lines use.
    void initTestCase();
    void init();
    void cleanup();

    // Data-driven: QTest runs targetDriveLines once for each row added here, with the row's values
    // fetched by column name.
    void targetDriveLines_data();
    void targetDriveLines();
    void targetDriveOfNoFolder_data();
    void targetDriveOfNoFolder();
    void targetDriveWindowShape();

    void optionsFirstOpening();
    void optionsShowTheStoredLanguage_data();
    void optionsShowTheStoredLanguage();
    void languageSwitchRetitlesEveryWindow();
    void logFolderOnARamDiskIsRefused();
    void logFolderOnALocalDiskIsTaken();
    void cancelledPickersChangeNothing();
    void okStoresTheSettings_data();
    void okStoresTheSettings();
    void folderFieldsCannotBeEdited();
    void helpButtonsOpenTheirTopics_data();
    void helpButtonsOpenTheirTopics();
    void optionsWindowShape();

    void aboutBoxOnTheMainWindowsCorner();
    void aboutBoxTitleBarFromTheLibrary();
    void aboutBoxWithoutTheLibrary();
    void aboutBoxLinks();

private:
    // Clicks the main window's target-info button and returns the window shown under the name
    // frmFileInfo; callers verify the result before using it.
    QWidget *openTargetDriveWindow();
    // Opens the options through the Extras menu; the returned window is verified by the caller or
    // by checkShape.
    QWidget *openOptions();
    QWidget *openAbout();
    // Moves the main window, so that a secondary window's place proves it follows it.
    void moveMainWindow(const QPoint &to);
    // Checks window's fixed client size in twips, its missing close box, and that it
    // opened on the main window's corner.
    void checkShape(QWidget *window, const QSize &clientTwips);

    // Supplies the main window, the folders and the recorded dialog requests and answers;
    // startTest and endTest bracket each test.
    FreshUser m_user;
};

void TestSecondaryWindows::initTestCase()
{
    m_user.startRun();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestSecondaryWindows::init()
{
    m_user.startTest();
}

void TestSecondaryWindows::cleanup()
{
    m_user.endTest();
    // Deleting nullptr does nothing, so this is harmless when no help window was opened.
    delete shownHelpWindow();
}

QWidget *TestSecondaryWindows::openTargetDriveWindow()
{
    QTest::mouseClick(child<HoverButton>(*m_user.window, "cmdTargetInfo"), Qt::LeftButton);
    return shownWindow("frmFileInfo");
}

QWidget *TestSecondaryWindows::openOptions()
{
    chooseMenuCommand(*m_user.window, "mnuExtras", "mnuOptionen");
    return shownWindow("frmOptionen");
}

QWidget *TestSecondaryWindows::openAbout()
{
    chooseMenuCommand(*m_user.window, "mnuHelp", "mnuAbout");
    return shownWindow("frmAbout");
}

// QTRY_COMPARE waits because the platform may apply the move after the call returns; the frame
// corner is checked because checkShape compares frame corners too.
void TestSecondaryWindows::moveMainWindow(const QPoint &to)
{
    m_user.window->move(to);
    QTRY_COMPARE(m_user.window->frameGeometry().topLeft(), to);
}

// The window must sit on the main window's frame corner, keep its size after a resize to 100 by 50
// pixels more, have no close hint and stay visible after a close request.
void TestSecondaryWindows::checkShape(QWidget *window, const QSize &clientTwips)
{
    QVERIFY(window);
    QCOMPARE(window->frameGeometry().topLeft(), m_user.window->frameGeometry().topLeft());
    QCOMPARE(window->size(), twipsToPixels(clientTwips));
    window->resize(window->width() + 100, window->height() + 50);
    QCOMPARE(window->size(), twipsToPixels(clientTwips));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    requestClose(window);
    QVERIFY(window->isVisible());
    // Modal to the main window, which takes no input while this is open; a help window
    // opened from here is not blocked.
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    // Owned by the main window, so it is destroyed with it.
    QCOMPARE(window->parentWidget(), m_user.window.get());
}

// An empty below makes the split folder the mount point itself; "/Teile/neu" names a folder that
// does not exist, and its expected lines are the same, so the mount's volume is still reported.
void TestSecondaryWindows::targetDriveLines_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("below"); // the split folder below the volume's mount point
    QTest::addColumn<QString>("sizeLine");
    QTest::addColumn<QString>("freeLine");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << Language::English << "" << "Size drive (%1) 2,048 MB"
                             << "Freespace drive (%1) 2,048 MB" << "Targetdrive Info";
    QTest::newRow("German") << Language::German << "" << "Größe von Laufwerk (%1) 2,048 MB"
                            << "verfügbarer Platz auf Laufwerk (%1) 2,048 MB" << "Ziellaufwerksinfo";
    QTest::newRow("English, folder not yet made") << Language::English << "/Teile/neu" << "Size drive (%1) 2,048 MB"
                                                  << "Freespace drive (%1) 2,048 MB" << "Targetdrive Info";
    QTest::newRow("German, folder not yet made")
        << Language::German << "/Teile/neu" << "Größe von Laufwerk (%1) 2,048 MB"
        << "verfügbarer Platz auf Laufwerk (%1) 2,048 MB" << "Ziellaufwerksinfo";
}

void TestSecondaryWindows::targetDriveLines()
{
    QFETCH(Language, language);
    QFETCH(QString, below);
    QFETCH(QString, sizeLine);
    QFETCH(QString, freeLine);
    QFETCH(QString, title);
    const QString volume = m_user.folder(QStringLiteral("volume"));
    // Mounted before the language and folder are stored, so the main window reads both when it
    // starts.
    TmpfsMount mount(volume, 2 * GiB); // costs nothing while nothing is written
    // Skips the test when the mount could not be made.
    SKIP_UNLESS_MOUNTED(mount);
    m_user.storeLanguage(language);
    storeSplitFolder(volume + below);
    m_user.startMainWindow();

    QWidget *window = openTargetDriveWindow();
    QVERIFY(window);
    // The canonical path in native separators is what the lines put in place of %1.
    const QString drive = QDir::toNativeSeparators(QDir(volume).canonicalPath());
    auto *sizeLabel = child<QLabel>(*window, "Label1");
    auto *freeLabel = child<QLabel>(*window, "Label3");
    QCOMPARE(sizeLabel->text(), sizeLine.arg(drive));
    QCOMPARE(freeLabel->text(), freeLine.arg(drive));
    QCOMPARE(window->windowTitle(), title);
    // The frame keeps its German title in both languages; only the window title follows the
    // language.
    QCOMPARE(child<QGroupBox>(*window, "Frame1")->title(), QStringLiteral("Ziellaufwerksinfo"));
    // A long mount point widens the frame and the window rather than cutting the lines.
    for (QLabel *line : {sizeLabel, freeLabel}) {
        // Each line is as wide as its text and ends inside its frame, and the frame inside the
        // window.
        QCOMPARE(line->width(), line->sizeHint().width());
        QVERIFY(line->geometry().right() < line->parentWidget()->width());
        QVERIFY(line->parentWidget()->geometry().right() < window->width());
    }
}

void TestSecondaryWindows::targetDriveOfNoFolder_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

// Even with English stored, a failed query gives the German lines with an empty drive and 0 MB.
void TestSecondaryWindows::targetDriveOfNoFolder()
{
    QFETCH(Language, language);
    m_user.storeLanguage(language);
    m_user.startMainWindow();
    // Stored after the main window started, so the target-drive window reads it when it opens.
    storeSplitFolder(QString()); // a split folder that names nothing: the query fails
    QWidget *window = openTargetDriveWindow();
    QVERIFY(window);
    QCOMPARE(child<QLabel>(*window, "Label1")->text(), QStringLiteral("Größe von Laufwerk () 0 MB"));
    QCOMPARE(child<QLabel>(*window, "Label3")->text(), QStringLiteral("verfügbarer Platz auf Laufwerk () 0 MB"));
}

void TestSecondaryWindows::targetDriveWindowShape()
{
    m_user.startMainWindow();
    moveMainWindow(QPoint(150, 90));
    QWidget *window = openTargetDriveWindow();
    QVERIFY(window);
    // Checked before checkShape tries to enlarge the window.
    QCOMPARE(window->size(), twipsToPixels(QSize(3735, 1575))); // the lines of "/" fit the design
    checkShape(window, QSize(3735, 1575));
    QCOMPARE(window->windowType(), Qt::Tool);
    auto *ok = child<QPushButton>(*window, "cmdExit");
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // The window is removed after OK, not merely hidden; QTRY allows the removal to happen after
    // the click returns.
    QTRY_VERIFY(!existingWindow("frmFileInfo"));
}

void TestSecondaryWindows::optionsFirstOpening()
{
    m_user.startMainWindow();
    // With no split folder stored, opening the options puts the temporary folder in the field and
    // into the store.
    storeSplitFolder(QString()); // as on a first start, before anything chose one
    QWidget *window = openOptions();
    QVERIFY(window);
    QCOMPARE(child<QLineEdit>(*window, "txtSplitPfad")->text(), TempFolder());
    // Stored at once, before OK.
    QCOMPARE(storedText(SettingsKey::Optionen, SettingsValue::SplitPath), TempFolder());
    QCOMPARE(child<QLineEdit>(*window, "txtLogfilePath")->text(), m_user.runLogFolder());
    QCOMPARE(child<QLineEdit>(*window, "txtLogName")->text(), QStringLiteral("$$$Partora.log"));
    QVERIFY(child<QRadioButton>(*window, "optEnglish")->isChecked());
    QVERIFY(!child<QRadioButton>(*window, "optGerman")->isChecked());
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(window->windowTitle(), QStringLiteral("Options"));
    // Nothing about the language is stored before OK.
    QCOMPARE(RegReadNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language, -1), -1);
}

// Only 1 selects German; 2 and 3 both select English.
void TestSecondaryWindows::optionsShowTheStoredLanguage_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<bool>("german");
    QTest::newRow("1 is German") << 1 << true;
    QTest::newRow("2 is English") << 2 << false;
    QTest::newRow("3 is English") << 3 << false;
}

void TestSecondaryWindows::optionsShowTheStoredLanguage()
{
    QFETCH(qint32, stored);
    QFETCH(bool, german);
    m_user.startMainWindow();
    // Stored by a second instance while this one runs: the dialog reads it anew.
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language, stored);
    QWidget *window = openOptions();
    QVERIFY(window);
    QCOMPARE(child<QRadioButton>(*window, "optGerman")->isChecked(), german);
    QCOMPARE(child<QRadioButton>(*window, "optEnglish")->isChecked(), !german);
    // The selection acts as a click: the main window follows at once.
    QCOMPARE(child<QMenu>(*m_user.window, "mnuFile")->title(), german ? QStringLiteral("Datei") : QStringLiteral("File"));
    QCOMPARE(window->windowTitle(), german ? QStringLiteral("Optionen") : QStringLiteral("Options"));
}

void TestSecondaryWindows::languageSwitchRetitlesEveryWindow()
{
    frmMain &main = m_user.startMainWindow();
    QWidget *window = openOptions();
    QVERIFY(window);
    auto *tabs = child<QTabWidget>(*window, "SSTAB1");
    // Collects fifteen texts in a fixed order, from the dialog's title, tabs, labels, radio
    // buttons, tooltips and OK button to the main window's menu, action and check box, so one
    // comparison covers every caption the switch changes.
    const auto captions = [&] {
        return QStringList{window->windowTitle(),
                           tabs->tabText(0),
                           tabs->tabText(1),
                           child<QLabel>(*window, "lblLang")->text(),
                           child<QRadioButton>(*window, "optGerman")->text(),
                           child<QRadioButton>(*window, "optEnglish")->text(),
                           child<QLabel>(*window, "lblLogfilepath")->text(),
                           child<QLabel>(*window, "lblLogfileName")->text(),
                           child<QLabel>(*window, "lblSplitDir")->text(),
                           child<QPushButton>(*window, "cmdSplitPfad")->toolTip(),
                           child<QPushButton>(*window, "cmdFileSelect")->toolTip(),
                           child<HoverButton>(*window, "cmdExit")->text(),
                           child<QMenu>(main, "mnuExtras")->title(),
                           main.findChild<QAction *>(QStringLiteral("mnuLogfile"))->text(),
                           child<QCheckBox>(main, "Check1")->text()};
    };
    const QStringList english{"Options", "Select your Language", "Logfiles", "Language", "German", "English",
                              "Logfilepath", "Name of the Logfile", "search for spliting Files:",
                              "select your default spliting folder", "select the target for your logfile", "OK",
                              "Tools", "View Logfile", "kill splitfiles after merging"};
    const QStringList german{"Optionen", "Sprachauswahl", "Logdatei", "Sprache", "Deutsch", "Englisch",
                             "Pfadangabe der Logdatei", "Name der Logdatei", "zu splitende Dateien suchen in:",
                             "wählen Sie das Splitingverzeichnis aus", "wählen Sie das Verzeichnis für das Logfile", "OK",
                             "Extras", "Logfile", "Dateien nach der Zusammenführung löschen!"};
    QCOMPARE(captions(), english);

    // A click on a language button switches the program's language at once, without OK.
    QTest::mouseClick(child<QRadioButton>(*window, "optGerman"), Qt::LeftButton);
    QCOMPARE(CurrentLanguage(), Language::German);
    QCOMPARE(captions(), german);
    // Button type 0 is what the German switch leaves on the options OK button.
    QCOMPARE(child<HoverButton>(*window, "cmdExit")->buttonType(), 0);
    QCOMPARE(child<HoverButton>(main, "cmdExit")->text(), QStringLiteral("Beenden"));
    // The texts that are the same in both languages stay.
    QCOMPARE(tabs->tabText(2), QStringLiteral("Browserinfo"));
    QCOMPARE(child<QPushButton>(*window, "cmdSplitPfad")->text(), QStringLiteral("..."));

    QTest::mouseClick(child<QRadioButton>(*window, "optEnglish"), Qt::LeftButton);
    QCOMPARE(captions(), english);
    // Switching back and forth without OK stores no language.
    QCOMPARE(RegReadNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language, -1), -1);
}

void TestSecondaryWindows::logFolderOnARamDiskIsRefused()
{
    const QString ramDisk = m_user.folder(QStringLiteral("ram"));
    // A tmpfs of 1 MiB serves as the RAM disk; its size does not matter.
    TmpfsMount mount(ramDisk, 1024 * 1024);
    SKIP_UNLESS_MOUNTED(mount);
    m_user.startMainWindow();
    QWidget *window = openOptions();
    QVERIFY(window);
    auto *field = child<QLineEdit>(*window, "txtLogfilePath");
    const QString before = field->text();
    // The queued answer is what the next folder picker returns, as if the user had chosen the RAM
    // disk.
    m_user.dialogs->folderAnswers << ramDisk;
    auto *browse = child<QPushButton>(*window, "cmdFileSelect");
    QTest::mouseClick(browse, Qt::LeftButton);

    QCOMPARE(m_user.dialogs->folderRequests.size(), 1);
    QCOMPARE(m_user.dialogs->folderRequests[0].title, QStringLiteral("Logfile speichern unter:"));
    QCOMPARE(m_user.dialogs->folderRequests[0].initialFolder, before);
    QCOMPARE(m_user.dialogs->messages.size(), 1);
    const DialogService::Message &refusal = m_user.dialogs->messages[0];
    QCOMPARE(refusal.icon, DialogService::Icon::Information);
    QCOMPARE(refusal.title, QStringLiteral("Partorra"));
    QCOMPARE(refusal.text, QStringLiteral("bitte wählen Sie eine lokale Festplatte für Ihr Logfile aus!\n"
                                          "Sie haben ein Laufwerk vom Typ: RAM Disk gewählt!"));
    // The refused folder is not taken and focus goes back to the browse button.
    QCOMPARE(field->text(), before);
    QTRY_VERIFY(browse->hasFocus());

    QTest::mouseClick(child<HoverButton>(*window, "cmdExit"), Qt::LeftButton);
    // OK then stores the log folder the field held before.
    QCOMPARE(storedText(SettingsKey::Logfiles, SettingsValue::LogfilePath), before);
}

void TestSecondaryWindows::logFolderOnALocalDiskIsTaken()
{
    const QString chosen = m_user.folder(QStringLiteral("logs"));
    // Only a fixed local disk is accepted, so the test cannot run where its folders live
    // elsewhere.
    if (VolumeOf(chosen).type != DriveType::Fixed)
        QSKIP("the test's folders are not on a local disk here");
    m_user.startMainWindow();
    QWidget *window = openOptions();
    QVERIFY(window);
    m_user.dialogs->folderAnswers << chosen;
    QTest::mouseClick(child<QPushButton>(*window, "cmdFileSelect"), Qt::LeftButton);
    QVERIFY(m_user.dialogs->messages.isEmpty());
    QCOMPARE(child<QLineEdit>(*window, "txtLogfilePath")->text(), chosen);
}

void TestSecondaryWindows::cancelledPickersChangeNothing()
{
    // A cancelled log picker is judged by the current folder, which must be on a local disk.
    const QString current = QDir::currentPath();
    // The scope guard restores the current folder on every way out, including QSKIP and a failing
    // check.
    QVERIFY(QDir::setCurrent(m_user.tempFolder()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(current); });
    if (VolumeOf(QDir::currentPath()).type != DriveType::Fixed)
        QSKIP("the test's folders are not on a local disk here");
    m_user.startMainWindow();
    QWidget *window = openOptions();
    QVERIFY(window);
    auto *logFolder = child<QLineEdit>(*window, "txtLogfilePath");
    auto *splitFolder = child<QLineEdit>(*window, "txtSplitPfad");
    const QString logBefore = logFolder->text();
    const QString splitBefore = splitFolder->text();
    // With no answers queued, both pickers come back cancelled.
    QTest::mouseClick(child<QPushButton>(*window, "cmdSplitPfad"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(*window, "cmdFileSelect"), Qt::LeftButton);
    QCOMPARE(m_user.dialogs->folderRequests.size(), 2);
    // The split picker's title is German although English is the default language.
    QCOMPARE(m_user.dialogs->folderRequests[0].title, QStringLiteral("zu splitende Dateien suchen in:"));
    QCOMPARE(m_user.dialogs->folderRequests[0].initialFolder, splitBefore);
    QCOMPARE(logFolder->text(), logBefore);
    QCOMPARE(splitFolder->text(), splitBefore);
    QVERIFY(m_user.dialogs->messages.isEmpty());
}

void TestSecondaryWindows::okStoresTheSettings_data()
{
    QTest::addColumn<QByteArray>("languageButton");
    QTest::addColumn<qint32>("storedLanguage");
    QTest::addColumn<QString>("sizeLineStart");
    // Stored 1 for German and 2 for English, the same numbers optionsShowTheStoredLanguage reads;
    // sizeLineStart is the start of the size line in that language.
    QTest::newRow("Deutsch") << QByteArray("optGerman") << 1 << "Größe von Laufwerk (";
    QTest::newRow("English") << QByteArray("optEnglish") << 2 << "Size drive (";
}

void TestSecondaryWindows::okStoresTheSettings()
{
    QFETCH(QByteArray, languageButton);
    QFETCH(qint32, storedLanguage);
    QFETCH(QString, sizeLineStart);
    m_user.startMainWindow();
    // The target-drive window of the old split folder, closed before the options open.
    QWidget *targetDrive = openTargetDriveWindow();
    QVERIFY(targetDrive);
    QTest::mouseClick(child<QPushButton>(*targetDrive, "cmdExit"), Qt::LeftButton);

    QWidget *window = openOptions();
    QVERIFY(window);
    const QString splitFolder = m_user.folder(QStringLiteral("Teile"));
    m_user.dialogs->folderAnswers << splitFolder;
    QTest::mouseClick(child<QPushButton>(*window, "cmdSplitPfad"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(*window, "txtSplitPfad")->text(), splitFolder);
    QTest::mouseClick(child<QRadioButton>(*window, languageButton.constData()), Qt::LeftButton);
    // OK stores the log folder, the split folder and the language together and closes the dialog.
    QTest::mouseClick(child<HoverButton>(*window, "cmdExit"), Qt::LeftButton);

    QCOMPARE(storedText(SettingsKey::Logfiles, SettingsValue::LogfilePath), m_user.runLogFolder());
    QCOMPARE(storedText(SettingsKey::Optionen, SettingsValue::SplitPath), splitFolder);
    QCOMPARE(RegReadNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language, -1), storedLanguage);
    QTRY_VERIFY(!existingWindow("frmOptionen"));
    // Nothing from before OK is left; the next target-drive window is built for the new folder.
    QVERIFY(!existingWindow("frmFileInfo"));

    // The target-drive window is built anew, for the new split folder.
    targetDrive = openTargetDriveWindow();
    QVERIFY(targetDrive);
    // Compares only the start up to ")": for a drive "/" and "Size drive (" of 12 characters,
    // left(12 + 1 + 1) is "Size drive (/)".
    QCOMPARE(child<QLabel>(*targetDrive, "Label1")->text().left(sizeLineStart.size() + VolumeOf(splitFolder).drive.size() + 1),
             sizeLineStart + VolumeOf(splitFolder).drive + u')');
}

void TestSecondaryWindows::folderFieldsCannotBeEdited()
{
    m_user.startMainWindow();
    QWidget *window = openOptions();
    QVERIFY(window);
    // The second tab must be current so the fields are visible and the clicks reach them.
    child<QTabWidget>(*window, "SSTAB1")->setCurrentIndex(1);
    const std::pair<const char *, const char *> fields[] = {
        {"txtLogfilePath", "cmdFileSelect"}, {"txtLogName", "cmdFileSelect"}, {"txtSplitPfad", "cmdSplitPfad"}};
    for (const auto &[fieldName, buttonName] : fields) {
        auto *field = child<QLineEdit>(*window, fieldName);
        const QString before = field->text();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_Backspace);
        // Typed letters and Backspace leave the text as it was, and focus moves on to the field's
        // button.
        QCOMPARE(field->text(), before);
        QTRY_VERIFY2(child<QPushButton>(*window, buttonName)->hasFocus(), fieldName);
    }
}

void TestSecondaryWindows::helpButtonsOpenTheirTopics_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("log folder, English") << Language::English << QByteArray("cmdLogPath") << "The log folder";
    QTest::newRow("split folder, English") << Language::English << QByteArray("cmdHelpSplitPath") << "The split folder";
    QTest::newRow("log folder, German") << Language::German << QByteArray("cmdLogPath") << "Das Verzeichnis der Logdatei";
    QTest::newRow("split folder, German") << Language::German << QByteArray("cmdHelpSplitPath") << "Das Splitverzeichnis";
}

void TestSecondaryWindows::helpButtonsOpenTheirTopics()
{
    QFETCH(Language, language);
    QFETCH(QByteArray, button);
    QFETCH(QString, title);
    m_user.storeLanguage(language);
    m_user.startMainWindow();
    QWidget *window = openOptions();
    QVERIFY(window);
    child<QTabWidget>(*window, "SSTAB1")->setCurrentIndex(1);
    QTest::mouseClick(child<HoverButton>(*window, button.constData()), Qt::LeftButton);
    HelpWindow *help = shownHelpWindow();
    QVERIFY(help);
    // QTRY waits for the help page to be loaded before its title is read.
    QTRY_COMPARE(help->currentPageTitle(), title);
    // Once the help window is up, the dialog's cursor is back to the arrow.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

}

void TestSecondaryWindows::optionsWindowShape()
{
    m_user.startMainWindow();
    moveMainWindow(QPoint(210, 120));
    QWidget *window = openOptions();
    checkShape(window, QSize(6090, 3600));
    QCOMPARE(window->windowType(), Qt::Dialog);
    auto *tabs = child<QTabWidget>(*window, "SSTAB1");
    // Four tabs, of which only the first two can be chosen.
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Browserinfo"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Systeminformation"));
    QVERIFY(tabs->isTabEnabled(0) && tabs->isTabEnabled(1));
    QVERIFY(!tabs->isTabEnabled(2) && !tabs->isTabEnabled(3));
    // Escape is no way out either: only OK closes the dialog.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    // Both flag images must have loaded.
    for (const char *flag : {"imgGerman", "imgEng"})
        QVERIFY2(!child<QLabel>(*window, flag)->pixmap().isNull(), flag);
}

void TestSecondaryWindows::aboutBoxOnTheMainWindowsCorner()
{
    m_user.startMainWindow();
    moveMainWindow(QPoint(330, 240));
    QWidget *window = openAbout();
    checkShape(window, QSize(5475, 3465));
    QCOMPARE(window->windowType(), Qt::Tool);
    QCOMPARE(window->windowTitle(), QStringLiteral("About"));
    auto *ok = child<HoverButton>(*window, "cmdExit");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!existingWindow("frmAbout"));

    // Moved again, the next About box follows the main window, in German now.
    moveMainWindow(QPoint(40, 60));
    // The next About box is built for the new position and the new language, so the corner and the
    // title "Info" prove both are read at each opening.
    SwitchLanguage(Language::German);
    window = openAbout();
    QVERIFY(window);
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(40, 60));
    QCOMPARE(window->windowTitle(), QStringLiteral("Info"));
}

void TestSecondaryWindows::aboutBoxTitleBarFromTheLibrary()
{
    // Registered as the library's installer registers it, in the user's settings.
    const auto registerServer = libraryEntryPoint<DllRegisterServerFunction>(QStringLiteral(LUMIVANE_LIBRARY_PATH),
                                                                              "DllRegisterServer");
    QVERIFY(registerServer && registerServer());
    m_user.startMainWindow();
    QWidget *window = openAbout();
    QVERIFY(window);
    QWidget *titleBar = child<QWidget>(*window, "GrLabel");
    // The checks that follow read the control's properties as the About box set them.
    QCOMPARE(titleBar->metaObject()->className(), "Lumivane::Lumiframe");
    QCOMPARE(titleBar->property("Caption").toString(), QStringLiteral("   PARTORA Vers.: 2.0.1"));
    QCOMPARE(titleBar->property("EndColor").toInt(), 0xC00000);
    QCOMPARE(titleBar->property("StartColor").toInt(), 0xFFFFFF);
    QCOMPARE(titleBar->property("ForeColor").toInt(), 0xFFFFFF);
    QCOMPARE(titleBar->property("Escapement").toDouble(), 90.0);
    QCOMPARE(titleBar->property("VAlignment").toInt(), 2);
    QCOMPARE(titleBar->property("Font").value<QFont>().pointSizeF(), 15.75);
    // The same twips rectangle as the fallback label in aboutBoxWithoutTheLibrary.
    QCOMPARE(titleBar->geometry(), twipsToPixels(QRect(60, 180, 255, 3015)));
}

void TestSecondaryWindows::aboutBoxWithoutTheLibrary()
{
    m_user.startMainWindow();
    // The log's size before opening marks where the entries of this test begin.
    const qint64 logBefore = QFileInfo(m_user.runLogFile()).size();
    QWidget *window = openAbout();
    QVERIFY(window);
    // Without the library the title bar is a plain QLabel that carries the caption as its tooltip.
    auto *titleBar = child<QLabel>(*window, "GrLabel");
    QCOMPARE(titleBar->toolTip(), QStringLiteral("   PARTORA Vers.: 2.0.1"));
    QCOMPARE(titleBar->geometry(), twipsToPixels(QRect(60, 180, 255, 3015)));
    const QStringList logged = logTextsFrom(m_user.runLogFile(), logBefore);
    // Exactly one log entry, naming the quoted class, and no message box.
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged[0].contains(QStringLiteral("\"Lumivax.Lumiframe\"")), qPrintable(logged[0]));
    QVERIFY(m_user.dialogs->messages.isEmpty());
    // Everything else of the box is there.
    QVERIFY(child<QLabel>(*window, "lblURL")->isVisible());
    QVERIFY(child<HoverButton>(*window, "cmdExit")->isVisible());
}

void TestSecondaryWindows::aboutBoxLinks()
{
    m_user.startMainWindow(); // English: the mail's salutation is German all the same
    QWidget *window = openAbout();
    QVERIFY(window);
    // Created after the box opens and before the clicks, so only the links' addresses are
    // recorded.
    DesktopUrls desktop;
    auto *web = child<QLabel>(*window, "lblURL");
    auto *mail = child<QLabel>(*window, "lblMail");
    QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(mail->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(web->font().underline() && web->font().bold());

    QTest::mouseClick(web, Qt::LeftButton);
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(desktop.opened[0], QUrl(QStringLiteral("http://www.quorvin.de")));

    QTest::mouseClick(mail, Qt::LeftButton);
    QCOMPARE(desktop.opened.size(), 2);
    const QUrl message = desktop.opened[1];
    QCOMPARE(message.scheme(), QStringLiteral("mailto"));
    QCOMPARE(message.path(), QStringLiteral("support@quorvin.de"));
    // Subject and body are decoded fully, so escaped spaces and line breaks compare as plain text.
    const QUrlQuery query(message);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("PARTORA Version:2.0.1 Build: 1201"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("Sehr geehrte Damen und Herren,\r\n\r\n"));
    // The shown mail text differs from the address the message is written to.
    QVERIFY(mail->text() != message.path()); // the address shown is not the one written to
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
