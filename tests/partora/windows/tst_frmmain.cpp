// The main window driven as a user drives it, with real key and mouse events: start-up
// values, the size box and its check boxes, the split job end to end with its status
// box, log lines and completion message in both languages, and every way a split is
// refused or fails, and the join through its menu entry.
#include "partora/services/language.h"
#include "partora/services/languagetable.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/split/piecewriter.h"
#include "partora/widgets/elidedlabel.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/longprogressbar.h"
#include "partora/windows/currentlanguage.h"
#include "platform/twips.h"
#include "tests/partora/windows/windowtesting.h"
#include "tests/support/answeringdialogs.h"
#include "tests/support/tmpfsmount.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

using namespace WindowTesting;

namespace {

// Returns -1 when the value is absent, so a test can tell a missing value from a stored 0.
qint32 optionNumber(const QString &name)
{
    return RegReadNumber(RegistryRoot::CurrentUser, SettingsKey::Optionen, name, -1);
}

void setOptionNumber(const QString &name, qint32 number)
{
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Optionen, name, number);
}

QString optionText(const QString &name)
{
    return RegReadText(RegistryRoot::CurrentUser, SettingsKey::Optionen, name, QStringLiteral("<none>"));
}

// German is stored as 1 and every other language as 2. The tests call this before startWindow so
// that the window starts in that language.
void setStoredLanguage(Language language)
{
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language,
                   language == Language::German ? 1 : 2);
}

QString nativePath(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

// Every test gets a new user from init(), starts the window itself through startWindow(), and
// loses the window and dialogs in cleanup(). No window state carries over from one test to the
// next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart();
    void storedPosition_data();
    void storedPosition();
    void sizeBoxTakesNoTyping();
    void sizeBoxCompletesToTheChosenEntry();
    void sizeBoxClampsWhenLeft_data();
    void sizeBoxClampsWhenLeft();
    void defaultCheckBoxStoresTheSize();
    void deleteCheckBoxShowsTheTrash();
    void statusAndClockPassTheFocusToExit();
    void sizeBoxSelectsAndOpensOnEveryFocus_data();
    void sizeBoxSelectsAndOpensOnEveryFocus();
    void tabLeavesTheOpenList_data();
    void tabLeavesTheOpenList();
    void languageSwitchesEveryCaption_data();
    void languageSwitchesEveryCaption();
    void windowKeepsItsSizeAndRefusesClose();

    void splitEndToEnd_data();
    void splitEndToEnd();
    void splittingTwiceReportsReplacedPieces();
    void sourceFilePickedInTheSplitFolderThenTheLastFile();
    void cancelledDialogEndsSilently();
    void refusedSplitLeavesTheCompletionMessageDue();
    void invalidSizeIsRefusedBeforeTheDialog();
    void sourceOfOnePiece_data();
    void sourceOfOnePiece();
    void pieceLimit_data();
    void pieceLimit();
    void freeSpaceRefusal_data();
    void freeSpaceRefusal();
    void diskFullStopsTheSplit();
    void otherWriteErrorIsShownAndLogged();
    void refusedSplitIsShownAndLogged();
    void anotherFilesPiecesAreKeptUnlessTheUserAgrees_data();
    void anotherFilesPiecesAreKeptUnlessTheUserAgrees();
    void longNameIsNotedForWindows();
    void joinEndToEnd_data();
    void joinEndToEnd();
    void joinReplacesAFileOnlyAfterYes();

private:
    // Starts the window as the program does, shown and active. The completion message
    // after a split waits until the test brings it forward.
    frmMain &startWindow();
    // Makes a completion message that is due come at once instead of after its delay.
    void bringCompletionMessageForward();
    // Picks entry from the size box's list with the keyboard.
    void chooseSize(const QString &entry);
    void clickStart();
    // The log lines written since the window started.
    QStringList newLogLines() const;
    // A file of size bytes of varied content in the test's folder.
    QString makeSource(const QString &name, qint64 size);

    // It also holds each test's user folder, which init() creates inside it.
    QTemporaryDir m_logFolder; // one log for the whole run, as the program keeps it open
    // It is recreated for every test, so stored settings and written files never reach the next
    // test.
    std::unique_ptr<QTemporaryDir> m_user;
    QString m_temp;
    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<AnsweringDialogs> m_dialogs;
    // This is the log file's size in bytes when the window became active. newLogLines() reads only
    // past this offset, which leaves out the lines from start-up and from earlier tests.
    qint64 m_logStart = 0;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_logFolder.isValid());
    // Our own runtime folder, so that a Partora running on this machine is no second
    // instance. It outlives the window's instance lock, which lasts to the process's end.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

// The XDG config and cache variables and TMPDIR point into a new folder. The settings the window
// writes through the Reg* functions therefore land there, and firstStart expects the default split
// path to be m_temp. The log path is stored before any window exists, so every test writes into
// the same log.
void TestMainWindow::init()
{
    m_user = std::make_unique<QTemporaryDir>(m_logFolder.filePath(QStringLiteral("user-XXXXXX")));
    QVERIFY(m_user->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("cache"))));
    m_temp = m_user->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_temp));
    qputenv("TMPDIR", QFile::encodeName(m_temp));
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Logfiles, SettingsValue::LogfilePath,
                 nativePath(m_logFolder.path()));
    // Each test gets a new answerer, so queued answers and recorded messages and requests start
    // empty.
    m_dialogs = std::make_unique<AnsweringDialogs>();
}

// The override cursor is popped here, so that a test stopped during a split cannot mislead the
// later tests that check for no override cursor.
void TestMainWindow::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
    QApplication::restoreOverrideCursor();
}

// m_logStart is taken only once the window is active, so the start-up lines fall before it. The
// completion delay of one hour keeps the completion message from appearing while a test makes its
// checks.
frmMain &TestMainWindow::startWindow()
{
    m_window = std::make_unique<frmMain>();
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the window did not become active");
    m_logStart = QFileInfo(m_logFolder.filePath(QStringLiteral("$$$Partora.log"))).size();
    m_window->setCompletionDelay(std::chrono::hours(1));
    return *m_window;
}

// Callers then wait for the message with QTRY_VERIFY.
void TestMainWindow::bringCompletionMessageForward()
{
    m_window->setCompletionDelay(std::chrono::milliseconds(0));
}

// A focus with TabFocusReason opens the list. Home comes first, so the number of Down presses
// equals the entry's row from the top, whatever entry was highlighted. Return chooses the entry
// and closes the list.
void TestMainWindow::chooseSize(const QString &entry)
{
    auto *box = child<QComboBox>(*m_window, "cboSize");
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->view()->isVisible()); // the list opens when the box gets the focus
    const int row = box->findText(entry);
    QVERIFY(row >= 0);
    QTest::keyClick(box->view(), Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), entry);
}

// The tests check files, log lines and messages right after this returns, so the split, or its
// refusal, runs to its end within the click.
void TestMainWindow::clickStart()
{
    QTest::mouseClick(child<HoverButton>(*m_window, "cmdStart"), Qt::LeftButton);
}

QStringList TestMainWindow::newLogLines() const
{
    return logTextsFrom(m_logFolder.filePath(QStringLiteral("$$$Partora.log")), m_logStart);
}

// Each byte is the low byte of (i × 7919) >> 3. For example, i = 1 gives 989, whose low byte is
// 221. The content keeps changing, so a piece that is missing, repeated or out of order fails the
// byte comparison with the source.
QString TestMainWindow::makeSource(const QString &name, qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7919) >> 3);
    const QString path = nativePath(m_user->filePath(name));
    // QVERIFY cannot be used here because it returns void from a function that returns a value, so
    // the failure goes through qFail.
    if (!writeFile(path, data))
        QTest::qFail("cannot write the source file", __FILE__, __LINE__);
    return path;
}

// This is a start with no stored settings at all, as on a new user's first run.
void TestMainWindow::firstStart()
{
    frmMain &window = startWindow();
    QCOMPARE(CurrentLanguage(), Language::English);
    // The default position is kept in twips, and the window's pixel position is the twips
    // converted through twipsToPixels.
    QCOMPARE(window.publishedPositionTwips(), QPoint(6855, 1620));
    QCOMPARE(window.pos(), QPoint(twipsToPixels(6855), twipsToPixels(1620)));
    QCOMPARE(child<QComboBox>(window, "cboSize")->currentText(), QStringLiteral("0"));
    QVERIFY(!child<QCheckBox>(window, "chkDefault")->isChecked());
    QVERIFY(!child<QCheckBox>(window, "Check1")->isChecked());
    // With nothing stored, the split path is the temporary folder set through TMPDIR in init().
    QCOMPARE(optionText(SettingsValue::SplitPath), m_temp);
    QCOMPARE(RegReadText(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Version, {}),
             QStringLiteral("2.0.1"));
    QCOMPARE(RegReadText(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Build, {}),
             QStringLiteral("1201"));
    QCOMPARE(window.windowTitle(), QStringLiteral("PARTORA Vers.: 2.0.1"));
    QCOMPARE(child<QComboBox>(window, "cboSize")->count(), 10);
    QVERIFY(child<QPlainTextEdit>(window, "txtStatus")->isHidden());
    QVERIFY(child<ElidedLabel>(window, "labelInfo")->text().isEmpty());
    QVERIFY(child<QLabel>(window, "lblMeldung")->isHidden());
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(QDateTime::fromString(child<QLineEdit>(window, "txtTime")->text(),
                                  QStringLiteral("dd.MM.yyyy HH:mm:ss")).isValid());
    // This reads from offset 0, because the start record is written before m_logStart is taken.
    const QStringList startRecord = logTextsFrom(m_logFolder.filePath(QStringLiteral("$$$Partora.log")), 0);
    QVERIFY(startRecord.contains(QStringLiteral("PARTORA Version:2.0.1 Build:1201 gestartet")));
}

// Each coordinate falls back to its own default on its own. A stored 5 for top, or 9 for left, is
// replaced by 1620 or 6855 while the other stored value is used. A stored 10 is kept.
void TestMainWindow::storedPosition_data()
{
    QTest::addColumn<int>("storedTop");
    QTest::addColumn<int>("storedLeft");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("top 5 is not a position") << 5 << 3000 << QPoint(3000, 1620);
    QTest::newRow("top 10 is") << 10 << 3000 << QPoint(3000, 10);
    QTest::newRow("left 9 is not") << 2400 << 9 << QPoint(6855, 2400);
}

void TestMainWindow::storedPosition()
{
    QFETCH(int, storedTop);
    QFETCH(int, storedLeft);
    QFETCH(QPoint, expected);
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::WindowTop, storedTop);
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::WindowLeft, storedLeft);
    frmMain &window = startWindow();
    QCOMPARE(window.pos(), QPoint(twipsToPixels(expected.x()), twipsToPixels(expected.y())));
}

// After Escape closes the list, the focus stays in the box. Typed digits, Backspace and Delete
// leave the stored 2048 unchanged, so the box's text cannot be edited.
void TestMainWindow::sizeBoxTakesNoTyping()
{
    setOptionNumber(SettingsValue::SizeInKB, 2048);
    startWindow();
    auto *box = child<QComboBox>(*m_window, "cboSize");
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("77"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->currentText(), QStringLiteral("2048"));
}

void TestMainWindow::sizeBoxCompletesToTheChosenEntry()
{
    startWindow();
    auto *box = child<QComboBox>(*m_window, "cboSize");
    chooseSize(QStringLiteral("512"));
    // Down from "512" in the closed box: each entry completes to itself, never to the
    // longer entry that starts with it.
    const QStringList expected = {QStringLiteral("1024"), QStringLiteral("2048"), QStringLiteral("3072"),
                                  QStringLiteral("4096"), QStringLiteral("5120")};
    for (const QString &entry : expected) {
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), entry);
    }
    QVERIFY(!box->view()->isVisible());
}

// Leaving the box clamps what it shows into the list's range: 0 becomes 512 and 200000 becomes
// 102400. The stored SizeInKB keeps its old value even with keep-as-default checked, and no
// message appears.
void TestMainWindow::sizeBoxClampsWhenLeft_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("keepAsDefault");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("0 kept as default") << 0 << true << QStringLiteral("512") << 0;
    QTest::newRow("above the maximum") << 200000 << true << QStringLiteral("102400") << 200000;
    QTest::newRow("in range") << 3072 << false << QStringLiteral("3072") << 3072;
}

void TestMainWindow::sizeBoxClampsWhenLeft()
{
    QFETCH(int, stored);
    QFETCH(bool, keepAsDefault);
    QFETCH(QString, shown);
    QFETCH(int, storedAfter);
    setOptionNumber(SettingsValue::SizeInKB, stored);
    setOptionNumber(SettingsValue::DefaultSizeChecked, keepAsDefault ? 1 : 0);
    startWindow();
    auto *box = child<QComboBox>(*m_window, "cboSize");
    // Before the box is left, it shows the stored number as it is, even when it is out of range.
    QCOMPARE(box->currentText(), QString::number(stored));
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
    // The list is already closed, so Tab moves the focus on instead of acting in the list.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(optionNumber(SettingsValue::SizeInKB), storedAfter);
    QVERIFY(m_dialogs->messages.isEmpty());
}

// Both clicks store the current size. Checking writes 3072 and flag 1. Setting SizeInKB to 1 and
// then unchecking shows that unchecking writes 3072 again, along with flag 0.
void TestMainWindow::defaultCheckBoxStoresTheSize()
{
    startWindow();
    chooseSize(QStringLiteral("3072"));
    auto *keep = child<QCheckBox>(*m_window, "chkDefault");
    QTest::mouseClick(keep, Qt::LeftButton);
    QVERIFY(keep->isChecked());
    QCOMPARE(optionNumber(SettingsValue::SizeInKB), 3072);
    QCOMPARE(optionNumber(SettingsValue::DefaultSizeChecked), 1);
    setOptionNumber(SettingsValue::SizeInKB, 1);
    QTest::mouseClick(keep, Qt::LeftButton);
    QCOMPARE(optionNumber(SettingsValue::SizeInKB), 3072);
    QCOMPARE(optionNumber(SettingsValue::DefaultSizeChecked), 0);
}

// The trash picture is shown exactly while Check1 is checked, and its tooltip is the check box's
// caption. Each click stores the new state at once.
void TestMainWindow::deleteCheckBoxShowsTheTrash()
{
    setOptionNumber(SettingsValue::DeletePiecesChecked, 1);
    frmMain &window = startWindow();
    auto *deletePieces = child<QCheckBox>(window, "Check1");
    auto *trash = child<QLabel>(window, "imgTrash");
    QVERIFY(deletePieces->isChecked());
    QVERIFY(!trash->pixmap().isNull());
    QCOMPARE(trash->toolTip(), deletePieces->text());
    QTest::mouseClick(deletePieces, Qt::LeftButton);
    QVERIFY(trash->pixmap().isNull());
    QCOMPARE(optionNumber(SettingsValue::DeletePiecesChecked), 0);
    QTest::mouseClick(deletePieces, Qt::LeftButton);
    QVERIFY(!trash->pixmap().isNull());
    QCOMPARE(optionNumber(SettingsValue::DeletePiecesChecked), 1);
}

// The status box is shown first because it is hidden at start. Between the two boxes the focus
// goes back to Start, so the second check does not start on Exit.
void TestMainWindow::statusAndClockPassTheFocusToExit()
{
    frmMain &window = startWindow();
    auto *exit = child<HoverButton>(window, "cmdExit");
    for (const char *name : {"txtTime", "txtStatus"}) {
        auto *box = child<QWidget>(window, name);
        box->show();
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(exit->hasFocus());
        child<HoverButton>(window, "cmdStart")->setFocus();
    }
}

// These are the ways the size box can get the focus. Q_DECLARE_METATYPE lets a data row carry the
// value to QFETCH.
enum class FocusWay { TabFromExit, BacktabFromCheckBox, ClickIntoText, RefusedSize, RefusedSizeByAccessKey,
                      RefusedSizeAfterActivation };
Q_DECLARE_METATYPE(FocusWay)

void TestMainWindow::sizeBoxSelectsAndOpensOnEveryFocus_data()
{
    QTest::addColumn<FocusWay>("way");
    QTest::newRow("Tab on Exit, past the status and clock boxes") << FocusWay::TabFromExit;
    QTest::newRow("Shift+Tab on its check box") << FocusWay::BacktabFromCheckBox;
    QTest::newRow("a click into its text") << FocusWay::ClickIntoText;
    QTest::newRow("refused size, Start clicked") << FocusWay::RefusedSize;
    QTest::newRow("refused size, Start by its key while in the box") << FocusWay::RefusedSizeByAccessKey;
    QTest::newRow("refused size, window active again after the message") << FocusWay::RefusedSizeAfterActivation;
}

// In every way the list opens and stays open, the box keeps the focus, and its whole "0" is
// selected. The three refused ways must also produce exactly one message, because a size of 0 is
// refused.
void TestMainWindow::sizeBoxSelectsAndOpensOnEveryFocus()
{
    QFETCH(FocusWay, way);
    frmMain &window = startWindow(); // the size box shows "0", which the split refuses
    auto *box = child<QComboBox>(window, "cboSize");
    QLineEdit *text = box->lineEdit();
    switch (way) {
    // With the status box shown, Tab from Exit must skip the status and clock boxes and land on
    // the size box.
    case FocusWay::TabFromExit: {
        child<QPlainTextEdit>(window, "txtStatus")->show(); // as after a split
        auto *exit = child<HoverButton>(window, "cmdExit");
        exit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(exit, Qt::Key_Tab);
        break;
    }
    case FocusWay::BacktabFromCheckBox: {
        auto *keep = child<QCheckBox>(window, "chkDefault");
        keep->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(keep, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    }
    // The list must stay closed while the button is held down, and open only after the release.
    case FocusWay::ClickIntoText:
        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        QTest::qWait(20);
        QVERIFY(!box->view()->isVisible()); // not while the button is down
        QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        break;
    case FocusWay::RefusedSize:
        clickStart();
        break;
    // Alt+S starts through Start's "&Start" mnemonic while the focus is in the box. The selection
    // is removed first, so the final selectedText check proves that the box selects its text
    // again.
    case FocusWay::RefusedSizeByAccessKey:
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        text->deselect();
        QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
        break;
    case FocusWay::RefusedSizeAfterActivation:
        // A message box takes the window's activation while it is open, and gives it
        // back when it closes.
        m_dialogs->onMessage = [](const DialogService::Message &) {
            QWidget messageBox;
            messageBox.show();
            messageBox.activateWindow();
            if (!QTest::qWaitForWindowActive(&messageBox))
                qWarning("the stand-in for the message box did not become active");
        };
        clickStart();
        QTest::qWait(20);
        // Activating the window again has to reopen the list and select the text, with no new
        // focus event in the box.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        break;
    }
    QTRY_VERIFY(box->view()->isVisible());
    // The list view has the keys, but the window's focus widget is still the combo box.
    QCOMPARE(window.focusWidget(), box); // the list has the keys while it is open
    QCOMPARE(text->selectedText(), QStringLiteral("0"));
    // After the wait the list is still open, which shows that nothing closes it right after
    // opening.
    QTest::qWait(20);
    QVERIFY(box->view()->isVisible()); // and it stays open
    const bool refused = way == FocusWay::RefusedSize || way == FocusWay::RefusedSizeByAccessKey
                         || way == FocusWay::RefusedSizeAfterActivation;
    QCOMPARE(m_dialogs->messages.size(), refused ? 1 : 0);
}

// Tab goes to chkDefault and Shift+Tab goes to cmdExit. In the last row, the clamp on leaving
// turns the stored 200000 into 102400.
void TestMainWindow::tabLeavesTheOpenList_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("nextControl");
    QTest::newRow("Tab") << 1024 << false << QStringLiteral("1024") << QStringLiteral("chkDefault");
    QTest::newRow("Shift+Tab") << 1024 << true << QStringLiteral("1024") << QStringLiteral("cmdExit");
    QTest::newRow("Tab, then the bounds") << 200000 << false << QStringLiteral("102400") << QStringLiteral("chkDefault");
}

void TestMainWindow::tabLeavesTheOpenList()
{
    QFETCH(int, stored);
    QFETCH(bool, backward);
    QFETCH(QString, shown);
    QFETCH(QString, nextControl);
    setOptionNumber(SettingsValue::SizeInKB, stored);
    frmMain &window = startWindow();
    auto *box = child<QComboBox>(window, "cboSize");
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->view()->isVisible());
    // Moving in the list only highlights; Tab, like Escape, chooses nothing.
    QTest::keyClick(box->view(), Qt::Key_End);
    QTest::keyClick(box->view(), Qt::Key_Up);
    if (backward)
        QTest::keyClick(box->view(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(box->view(), Qt::Key_Tab);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), nextControl);
    QCOMPARE(box->currentText(), shown);
}

void TestMainWindow::languageSwitchesEveryCaption_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("menus");    // File, Tools, Help
    QTest::addColumn<QStringList>("commands"); // Join, Exit, Options, Logfile, Contents, Index, Search, About, Website
    QTest::addColumn<QStringList>("controls"); // size label, keep default, delete pieces, Exit button
    QTest::newRow("German") << Language::German
                            << QStringList{"Datei", "Extras", "Hilfe"}
                            << QStringList{"Zusammenfügen…", "Beenden", "Optionen", "Logfile", "Inhalt", "Index", "Suchen", "Info",
                                           "Website"}
                            << QStringList{"Splitgröße in KB:", "Als Defaultwert speichern!",
                                           "Dateien nach der Zusammenführung löschen!", "Beenden"};
    QTest::newRow("English") << Language::English
                             << QStringList{"File", "Tools", "Help"}
                             << QStringList{"Join…", "Exit", "Options", "View Logfile", "Contents", "Index", "Search", "About",
                                            "Website"}
                             << QStringList{"Splitsize in KB:", "save as default splitingsize",
                                            "kill splitfiles after merging", "Exit"};
}

// Every caption, the tooltip that copies the delete caption, and the menu layout are checked after
// a live switch, not at start-up.
void TestMainWindow::languageSwitchesEveryCaption()
{
    QFETCH(Language, language);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, controls);
    // Start in the other language, then switch.
    setStoredLanguage(language == Language::German ? Language::English : Language::German);
    frmMain &window = startWindow();
    SwitchLanguage(language);

    QStringList menuTitles;
    for (const char *name : {"mnuFile", "mnuExtras", "mnuHelp"})
        menuTitles << child<QMenu>(window, name)->title();
    QCOMPARE(menuTitles, menus);
    QStringList commandTexts;
    for (const char *name : {"mnuJoin", "mnuExit", "mnuOptionen", "mnuLogfile", "mnuContents", "mnuIndex", "mnuSearch",
                             "mnuAbout", "mnuWebsite"})
        commandTexts << window.findChild<QAction *>(QLatin1String(name))->text();
    QCOMPARE(commandTexts, commands);
    QCOMPARE((QStringList{child<QLabel>(window, "lblSplitSize")->text(), child<QCheckBox>(window, "chkDefault")->text(),
                          child<QCheckBox>(window, "Check1")->text(), child<HoverButton>(window, "cmdExit")->text()}),
             controls);
    QCOMPARE(child<QLabel>(window, "imgTrash")->toolTip(), controls[2]);
    // The Exit button keeps button type 2 after the switch.
    QCOMPARE(child<HoverButton>(window, "cmdExit")->buttonType(), 2);
    // Start and TargetInfo have the same caption in both languages.
    QCOMPARE(child<HoverButton>(window, "cmdStart")->text(), QStringLiteral("&Start"));
    QCOMPARE(child<HoverButton>(window, "cmdTargetInfo")->text(), QStringLiteral("TargetInfo"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuContents"))->shortcut(), QKeySequence(Qt::Key_F1));
    auto *join = window.findChild<QAction *>(QStringLiteral("mnuJoin"));
    QCOMPARE(join->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    // In the File menu, Join is the first entry and Exit the last.
    const QList<QAction *> fileEntries = child<QMenu>(window, "mnuFile")->actions();
    QCOMPARE(fileEntries.first(), join); // above Exit, which ends the menu
    QCOMPARE(fileEntries.last(), window.findChild<QAction *>(QStringLiteral("mnuExit")));
    // Every caption fits its control in this language.
    for (const char *name : {"lblSplitSize", "chkDefault", "Check1", "cmdExit"}) {
        QWidget *control = child<QWidget>(window, name);
        // The size hint fitting inside the width means the caption is not cut off. The right-edge
        // check keeps the control inside its parent.
        QVERIFY2(control->sizeHint().width() <= control->width(), name);
        QVERIFY2(control->geometry().right() < control->parentWidget()->width(), name);
    }
}

// The resize is ignored because the window has a fixed size. A close request sent to the native
// window leaves it open.
void TestMainWindow::windowKeepsItsSizeAndRefusesClose()
{
    frmMain &window = startWindow();
    const QSize size = window.size();
    window.resize(size.width() + 200, size.height() + 100);
    QCOMPARE(window.size(), size);
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QCloseEvent request; // to the native window, as the window manager sends it
    QApplication::sendEvent(window.windowHandle(), &request);
    QVERIFY(window.isVisible());
}

void TestMainWindow::splitEndToEnd_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("deletePieces");
    QTest::addColumn<QStringList>("stepTexts"); // copying, written, finished
    QTest::addColumn<QString>("completion");
    QTest::newRow("English") << Language::English << false
                             << QStringList{"copy file to ", "file %1 written ", "Spliting is ready"}
                             << QStringLiteral("Spliting finished since: ");
    QTest::newRow("German, deleting the pieces")
        << Language::German << true << QStringList{"kopiere Daten nach ", "Datei %1 geschrieben ", "Dateisplit Fertig"}
        << QStringLiteral("Spliting ist seit: ");
}

void TestMainWindow::splitEndToEnd()
{
    QFETCH(Language, language);
    QFETCH(bool, deletePieces);
    QFETCH(QStringList, stepTexts);
    QFETCH(QString, completion);
    setStoredLanguage(language);
    setOptionNumber(SettingsValue::DeletePiecesChecked, deletePieces ? 1 : 0);
    const QString source = makeSource(QStringLiteral("film.avi"), 1300000);
    m_dialogs->openFileAnswers << source;
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();

    QCOMPARE(m_dialogs->shownMessages(), QStringList());
    // The pieces and the script are written next to the source, in the user folder, and not in the
    // split folder m_temp.
    const QString folder = nativePath(m_user->path()) + QDir::separator();
    QByteArray joined;
    for (const char *piece : {"film.001", "film.002", "film.003"})
        joined += readFile(folder + QLatin1String(piece));
    QCOMPARE(joined, readFile(source));
    QVERIFY(!QFile::exists(folder + QStringLiteral("film.004")));
    const QByteArray script = readFile(folder + QStringLiteral("film.bat"));
    // The script joins the pieces in order with copy /b, and each of its lines ends in CRLF. The
    // delete lines come at its end only when deletePieces is set.
    QVERIFY(script.contains("copy /b film.001 + film.002 + film.003 film.avi\r\n"));
    QCOMPARE(script.endsWith("del film.001 film.002 film.003\r\ndel film.bat\r\n"), deletePieces);

    // The source line uses the same German words in both languages.
    const QString sourceLine = QStringLiteral("Quelldatei: ") + source + QStringLiteral(", Groesse: 1270(KB) ");
    QStringList expectedLog{sourceLine};
    // In the status box every line is followed by a blank line. The "copying" text appears only
    // there and never in the log.
    QString expectedStatus = sourceLine + QStringLiteral("\n\n");
    for (const char *piece : {"film.001", "film.002", "film.003"}) {
        const QString name = folder + QLatin1String(piece);
        const QString written = stepTexts[1].arg(name);
        expectedLog << written;
        expectedStatus += stepTexts[0] + name + QStringLiteral("\n\n") + written + QStringLiteral("\n\n");
    }
    expectedLog << stepTexts[2];
    expectedStatus += stepTexts[2] + QStringLiteral("\n\n");
    QCOMPARE(newLogLines(), expectedLog);
    auto *status = child<QPlainTextEdit>(window, "txtStatus");
    QCOMPARE(status->toPlainText(), expectedStatus);
    QVERIFY(status->isVisible());
    // After a split: the info label shows "Fertig!", the progress bar is hidden, the clock is
    // enabled again, no override cursor is left, and the source is stored as LastFile.
    QCOMPARE(child<ElidedLabel>(window, "labelInfo")->text(), QStringLiteral("Fertig!"));
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(child<QLineEdit>(window, "txtTime")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(optionText(SettingsValue::LastFile), source);

    // The completion message waits until it is brought forward. Once it is shown, the status box
    // is hidden and emptied and the info label is cleared. Only the German text ends in " Uhr
    // fertig!", and the label is wide enough for its text.
    auto *message = child<QLabel>(window, "lblMeldung");
    QVERIFY(message->isHidden());
    bringCompletionMessageForward();
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->text().startsWith(completion));
    QCOMPARE(message->text().endsWith(QStringLiteral(" Uhr fertig!")), language == Language::German);
    QVERIFY(status->isHidden());
    QVERIFY(status->toPlainText().isEmpty());
    QVERIFY(child<ElidedLabel>(window, "labelInfo")->text().isEmpty());
    QVERIFY(message->width() >= message->sizeHint().width());
}

// 600000 bytes are 585.9 KB, logged as 586 KB, and make two pieces. The source "archiv" has no
// extension, so its pieces are "archiv.001" and "archiv.002".
void TestMainWindow::splittingTwiceReportsReplacedPieces()
{
    const QString source = makeSource(QStringLiteral("archiv"), 600000);
    m_dialogs->openFileAnswers << source << source;
    startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    // The log offset moves past the first split, so only the second split's lines are compared. In
    // those lines each old piece is logged as deleted just before its replacement is written.
    m_logStart = QFileInfo(m_logFolder.filePath(QStringLiteral("$$$Partora.log"))).size();
    clickStart();
    QVERIFY(child<QLabel>(*m_window, "lblMeldung")->isHidden());
    const QString base = source + u'.';
    QCOMPARE(newLogLines(), (QStringList{QStringLiteral("Quelldatei: ") + source + QStringLiteral(", Groesse: 586(KB) "),
                                          QStringLiteral("file ") + base + QStringLiteral("001 deleted"),
                                          QStringLiteral("file ") + base + QStringLiteral("001 written "),
                                          QStringLiteral("file ") + base + QStringLiteral("002 deleted"),
                                          QStringLiteral("file ") + base + QStringLiteral("002 written "),
                                          QStringLiteral("Spliting is ready")}));
    QCOMPARE(readFile(base + QStringLiteral("001")) + readFile(base + QStringLiteral("002")), readFile(source));
    const QString status = child<QPlainTextEdit>(*m_window, "txtStatus")->toPlainText();
    for (const char *piece : {"001", "002"}) {
        const QString name = base + QLatin1String(piece);
        QVERIFY(status.contains(QStringLiteral("copy file to ") + name + QStringLiteral("\n\nfile ") + name
                                + QStringLiteral(" deleted\n\nfile ") + name + QStringLiteral(" written \n\n")));
    }
}

// Only one answer is queued, so the second dialog gets none and counts as cancelled. The first
// request opens in the split folder with no file, under a German title although English is
// current. The second request proposes the last file.
void TestMainWindow::sourceFilePickedInTheSplitFolderThenTheLastFile()
{
    const QString source = makeSource(QStringLiteral("film.avi"), 600000);
    m_dialogs->openFileAnswers << source;
    startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    clickStart(); // cancelled
    QCOMPARE(m_dialogs->openFileRequests.size(), 2);
    const auto first = m_dialogs->openFileRequests[0];
    QCOMPARE(first.title, QStringLiteral("Datei zum Spliten auswählen"));
    QCOMPARE(first.initialFolder, m_temp);
    QCOMPARE(first.initialFile, QString());
    QVERIFY(first.fileMustExist);
    QCOMPARE(m_dialogs->openFileRequests[1].initialFile, source);
}

// With no answer queued, the cancel leaves no message, no log line and a hidden status box.
void TestMainWindow::cancelledDialogEndsSilently()
{
    startWindow();
    chooseSize(QStringLiteral("1024"));
    clickStart();
    QCOMPARE(m_dialogs->openFileRequests.size(), 1);
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(newLogLines().isEmpty());
    QVERIFY(child<QPlainTextEdit>(*m_window, "txtStatus")->isHidden());
}

// A Start that is cancelled after a finished split leaves "Fertig!" and the status box alone. The
// completion message of the earlier split still comes when it is due.
void TestMainWindow::refusedSplitLeavesTheCompletionMessageDue()
{
    const QString source = makeSource(QStringLiteral("film.avi"), 600000);
    m_dialogs->openFileAnswers << source;
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    clickStart(); // cancelled at once: nothing is written
    auto *info = child<ElidedLabel>(window, "labelInfo");
    auto *status = child<QPlainTextEdit>(window, "txtStatus");
    QCOMPARE(info->text(), QStringLiteral("Fertig!"));
    QVERIFY(status->isVisible());
    bringCompletionMessageForward();
    QTRY_VERIFY(child<QLabel>(window, "lblMeldung")->isVisible());
    QVERIFY(info->text().isEmpty());
    QVERIFY(status->isHidden());
}

// A size of 0 is refused before any file dialog opens. The message has no icon, and the focus goes
// back to the size box.
void TestMainWindow::invalidSizeIsRefusedBeforeTheDialog()
{
    startWindow(); // a first start shows "0" until the box is left
    clickStart();
    COMPARE_SHOWN_MESSAGE(*m_dialogs, DialogService::Icon::None, QStringLiteral("Partorra"),
                          QStringLiteral("Geben Sie bitte eine gültige Dateigröße an!"));
    QVERIFY(m_dialogs->openFileRequests.isEmpty());
    QTRY_VERIFY(child<QComboBox>(*m_window, "cboSize")->hasFocus());
}

// 524287 bytes is one byte under 512 KB (524288) and is refused with an Information message in the
// current language. Exactly 524288 bytes is allowed and gives a single piece.
void TestMainWindow::sourceOfOnePiece_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("one byte short, English")
        << Language::English << qint64(524287)
        << QStringLiteral("the selected file is smaller as the named spliting size. \nSpliting is not possible");
    QTest::newRow("one byte short, German")
        << Language::German << qint64(524287)
        << QStringLiteral("Die ausgewählte Datei ist kleiner als die angegebene Dateigröße. \n"
                          "Keine Zerlegung erforderlich.");
    QTest::newRow("exactly one piece") << Language::English << qint64(524288) << QString();
}

void TestMainWindow::sourceOfOnePiece()
{
    QFETCH(Language, language);
    QFETCH(qint64, length);
    QFETCH(QString, refusal);
    setStoredLanguage(language);
    const QString source = makeSource(QStringLiteral("one.bin"), length);
    m_dialogs->openFileAnswers << source;
    startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    // chopped(3) removes "bin" and leaves "one.", so appending "001" gives the name of the piece.
    const QString piece = source.chopped(3) + QStringLiteral("001");
    if (refusal.isEmpty()) {
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(readFile(piece), readFile(source));
        QVERIFY(readFile(source.chopped(3) + QStringLiteral("bat")).endsWith("copy /b one.001 one.bin\r\n"));
    } else {
        COMPARE_SHOWN_MESSAGE(*m_dialogs, DialogService::Icon::Information, QStringLiteral("PARTORA"), refusal);
        QVERIFY(!QFile::exists(piece));
        QVERIFY(newLogLines().isEmpty());
    }
}

// 106.5 × 524288 is exactly 55836672. 106.6 × 524288 is 55889100.8, which the cast truncates to
// 55889100. The first length is accepted and the second refused.
void TestMainWindow::pieceLimit_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("106.5 pieces round to 106") << qint64(106.5 * 524288) << true;
    QTest::newRow("106.6 pieces round to 107") << qint64(106.6 * 524288) << false;
}

void TestMainWindow::pieceLimit()
{
    QFETCH(qint64, length);
    QFETCH(bool, accepted);
    const QString source = nativePath(m_user->filePath(QStringLiteral("big.iso")));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is sparse, so the test needs no real data on disk.
        QVERIFY(file.resize(length)); // sparse: the length is what counts
    }
    m_dialogs->openFileAnswers << source;
    startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    if (accepted) {
        QVERIFY(m_dialogs->messages.isEmpty());
        // The accepted length still ends in a short 107th piece.
        QVERIFY(QFile::exists(source.chopped(3) + QStringLiteral("107")));
        return;
    }
    COMPARE_SHOWN_MESSAGE(*m_dialogs, DialogService::Icon::Critical, QStringLiteral("PARTORA"),
                          QStringLiteral("Wählen Sie einen größeren Splitwert!\n"
                                         "Der kleinst mögliche Splitwert wäre: 515 KB"));
    // The refusal writes exactly one log line and no piece, and the focus goes back to the size
    // box.
    QCOMPARE(newLogLines(), QStringList{QStringLiteral("Es wurde versucht zukleine Dateisplitter anzulegen!")});
    QVERIFY(!QFile::exists(source.chopped(3) + QStringLiteral("001")));
    QTRY_VERIFY(child<QComboBox>(*m_window, "cboSize")->hasFocus());
}

void TestMainWindow::freeSpaceRefusal_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("German") << Language::German
                            << QStringLiteral("Auf Laufwerk %1 steht nicht mehr genügend \nSpeicherplatz zur Verfügung!\n"
                                              "Groesse von %1 1 MB\nnoch frei %1 1 MB\n"
                                              "Groesse der zu teilenden Datei: 1024 KB")
                            << QStringLiteral("Festplattenplatz von Laufwerk %1 (Gesamt: 1 MB, noch verfuegbar: 1 MB) "
                                              "ist nicht gross genug um %2 zu spliten!");
    QTest::newRow("English") << Language::English
                             << QStringLiteral("Drive %1 out of freespace \n\nSize of %1 1 MB\nfreespace %1 1 MB\n"
                                               "Size of the file you like to split: 1024 KB")
                             << QStringLiteral("freespace of drive %1 (Total: 1 MB, Available: 1 MB) not possible "
                                               "to keep %2");
}

// The split path is a folder that does not exist, inside the 1 MiB mount. The message and the log
// still name the mount folder itself, so the drive is reported as its volume's mount point. The
// source is exactly 1024 KB.
void TestMainWindow::freeSpaceRefusal()
{
    QFETCH(Language, language);
    QFETCH(QString, message);
    QFETCH(QString, logLine);
    // The split folder's volume has exactly as many KB free as the source has: refused,
    // although the source itself lies on a volume with room.
    const QString splitFolder = nativePath(m_user->filePath(QStringLiteral("small")));
    TmpfsMount mount(splitFolder, 1024 * 1024);
    // The test is skipped where the tmpfs cannot be mounted.
    SKIP_UNLESS_MOUNTED(mount);
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SplitPath,
                 splitFolder + QStringLiteral("/unterordner"));
    setStoredLanguage(language);
    const QString source = makeSource(QStringLiteral("film.avi"), 1024 * 1024);
    m_dialogs->openFileAnswers << source;
    startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    COMPARE_SHOWN_MESSAGE(*m_dialogs, DialogService::Icon::Critical, QStringLiteral("PARTORA"),
                          message.arg(splitFolder));
    QCOMPARE(newLogLines(), QStringList{logLine.arg(splitFolder, source)});
    QVERIFY(!QFile::exists(source.chopped(3) + QStringLiteral("001")));
}

// The 700 KB source and the first 512 KB piece need 1212 KB together, which is more than the 1024
// KB mount holds. The write therefore fails during the first piece.
void TestMainWindow::diskFullStopsTheSplit()
{
    const QString folder = nativePath(m_user->filePath(QStringLiteral("small")));
    TmpfsMount mount(folder, 1024 * 1024);
    SKIP_UNLESS_MOUNTED(mount);
    const QString source = folder + QStringLiteral("/film.avi");
    QVERIFY(writeFile(source, QByteArray(700 * 1024, 'x')));
    m_dialogs->openFileAnswers << source;
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    COMPARE_SHOWN_MESSAGE(*m_dialogs, DialogService::Icon::Critical, QStringLiteral("Partorra"),
                          QStringLiteral("No freespace available!\nTry to get freespace \n"
                                         "and run the application again!"));
    // After the failure, LastFile stays unwritten, no "ready" line is logged, and the window is
    // back in its idle state.
    QCOMPARE(optionText(SettingsValue::LastFile), QStringLiteral("<none>"));
    QVERIFY(!newLogLines().contains(QStringLiteral("Spliting is ready")));
    QVERIFY(child<ElidedLabel>(window, "labelInfo")->text().isEmpty());
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(child<QLineEdit>(window, "txtTime")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    bringCompletionMessageForward();
    QTest::qWait(50); // a message still due would come now
    QVERIFY(child<QLabel>(window, "lblMeldung")->isHidden());
}

// The mount is made read-only only after the source is written. The expected error 70 names
// film.bat, and the same description appears in the message and as the last log line.
void TestMainWindow::otherWriteErrorIsShownAndLogged()
{
    const QString folder = nativePath(m_user->filePath(QStringLiteral("readonly")));
    TmpfsMount mount(folder, 1024 * 1024);
    SKIP_UNLESS_MOUNTED(mount);
    const QString source = folder + QStringLiteral("/film.avi");
    QVERIFY(writeFile(source, QByteArray(600 * 1024, 'x')));
    QVERIFY(mount.remountReadOnly());
    m_dialogs->openFileAnswers << source;
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    const QString description = QStringLiteral("Zugriff verweigert: ") + folder + QStringLiteral("/film.bat");
    COMPARE_SHOWN_MESSAGE(*m_dialogs, DialogService::Icon::Critical, QStringLiteral("PARTORA"),
                          QStringLiteral("Fehler: 70\nBeschreibung:\n") + description);
    QCOMPARE(newLogLines().constLast(), QStringLiteral("Fehler: 70 ") + description);
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(child<QLineEdit>(window, "txtTime")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(optionText(SettingsValue::LastFile), QStringLiteral("<none>"));
}

// A split whose script would overwrite the source: the writer's own words, once in the
// log, and nothing on disk changed.
void TestMainWindow::refusedSplitIsShownAndLogged()
{
    setStoredLanguage(Language::German);
    // The source is named tool.bat, so its join script would have the same name in the same folder
    // as the source.
    const QString source = makeSource(QStringLiteral("tool.bat"), 600 * 1024);
    const QByteArray data = readFile(source);
    m_dialogs->openFileAnswers << source;
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();
    const QString refusal = QStringLiteral("Die Datei ") + source
                            + QStringLiteral(" wird nicht zerlegt: Das Skript zum Zusammensetzen, tool.bat, wäre "
                                             "dieselbe Datei und würde sie zerstören.");
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].icon, DialogService::Icon::Critical);
    QCOMPARE(m_dialogs->messages[0].title, QStringLiteral("PARTORA"));
    QCOMPARE(m_dialogs->messages[0].text, refusal);
    // The source line is logged before the refusal. The source's bytes stay unchanged, and no
    // piece exists afterwards.
    QCOMPARE(newLogLines(), (QStringList{QStringLiteral("Quelldatei: ") + source + QStringLiteral(", Groesse: 600(KB) "),
                                         refusal}));
    QCOMPARE(readFile(source), data);
    QVERIFY(!QFile::exists(source.chopped(3) + QStringLiteral("001")));
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(optionText(SettingsValue::LastFile), QStringLiteral("<none>"));
}

void TestMainWindow::anotherFilesPiecesAreKeptUnlessTheUserAgrees_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No keeps them") << false;
    QTest::newRow("Yes replaces them") << true;
}

void TestMainWindow::anotherFilesPiecesAreKeptUnlessTheUserAgrees()
{
    QFETCH(bool, answer);
    setStoredLanguage(Language::English);
    // The pieces and script of film.mkv, whose only copy they are.
    const QString folder = nativePath(m_user->path()) + QDir::separator();
    QVERIFY(writeFile(folder + QStringLiteral("film.001"), "first part of film.mkv"));
    QVERIFY(writeFile(folder + QStringLiteral("film.002"), "second part of film.mkv"));
    QVERIFY(writeFile(folder + QStringLiteral("film.bat"), "copy /b film.001 + film.002 film.mkv\r\n"));
    const QString source = makeSource(QStringLiteral("film.avi"), 600 * 1024);
    m_dialogs->openFileAnswers << source;
    m_dialogs->questionAnswers << answer;
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();

    QCOMPARE(m_dialogs->questions.size(), 1);
    QCOMPARE(m_dialogs->questions[0].icon, DialogService::Icon::Warning);
    QCOMPARE(m_dialogs->questions[0].text,
             QStringLiteral("The folder already holds pieces or a join script that do not belong to the file "
                            "film.avi (they join film.mkv):\nfilm.001, film.002, film.bat\n\nReplace them? What "
                            "they join would be lost."));
    QCOMPARE(m_dialogs->shownMessages(), QStringList());
    QCOMPARE(readFile(folder + QStringLiteral("film.001")) == "first part of film.mkv", !answer);
    QCOMPARE(readFile(folder + QStringLiteral("film.bat")).endsWith(" film.avi\r\n"), answer);
    QCOMPARE(QFile::exists(folder + QStringLiteral("film.003")), false);
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(optionText(SettingsValue::LastFile), answer ? source : QStringLiteral("<none>"));
    if (!answer)
        QVERIFY(child<QPlainTextEdit>(window, "txtStatus")
                    ->toPlainText()
                    .endsWith(QStringLiteral("Not split: the pieces and the script already there stay as they are.\n\n")));
}

void TestMainWindow::longNameIsNotedForWindows()
{
    setStoredLanguage(Language::German);
    // 251 'f' characters plus ".avi" make a name of 255 characters. The split succeeds and only
    // appends a note to the status box, with no message.
    const QString name = QString(251, u'f') + QStringLiteral(".avi");
    m_dialogs->openFileAnswers << makeSource(name, 600 * 1024);
    frmMain &window = startWindow();
    chooseSize(QStringLiteral("512"));
    clickStart();

    QCOMPARE(m_dialogs->shownMessages(), QStringList());
    const QString status = child<QPlainTextEdit>(window, "txtStatus")->toPlainText();
    QVERIFY2(status.endsWith(QStringLiteral("Dateisplit Fertig\n\nHinweis: Der Name ") + name
                             + QStringLiteral(" ist für Windows sehr lang. Dort lassen sich die Teile nur in einem "
                                              "Ordner mit kurzem Pfad zusammensetzen (Pfade bis 260 Zeichen).\n\n")),
             qPrintable(status));
}

void TestMainWindow::joinEndToEnd_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("deletePieces");
    QTest::addColumn<QStringList>("texts"); // dialog title, filter, joining, joined, deleted, finished
    QTest::addColumn<QString>("completion");
    QTest::newRow("German, deleting the pieces")
        << Language::German << true
        << QStringList{"Skript zum Zusammenfügen auswählen", "Skripte zum Zusammenfügen (*.bat)", "füge Daten an aus ",
                       "Datei %1 angefügt ", "Datei %1 gelöscht", "Zusammenfügen fertig"}
        << QStringLiteral("Zusammenfügen ist seit: ");
    QTest::newRow("English") << Language::English << false
                             << QStringList{"Choose the join script", "Join scripts (*.bat)", "join file from ",
                                            "file %1 joined ", "file %1 deleted", "Joining is ready"}
                             << QStringLiteral("Joining finished since: ");
}

// Ctrl+J opens the join script dialog in the split folder; the pieces come back byte for
// byte, and the window shows and logs the join as it does a split.
void TestMainWindow::joinEndToEnd()
{
    QFETCH(Language, language);
    QFETCH(bool, deletePieces);
    QFETCH(QStringList, texts);
    QFETCH(QString, completion);
    setStoredLanguage(language);
    const QString source = makeSource(QStringLiteral("film.avi"), 1300000);
    const QByteArray data = readFile(source);
    SplitObserver silent;
    QCOMPARE(WritePiecesAndScript(source, data.size(), 512 * 1024, deletePieces, language, silent), std::nullopt);
    QVERIFY(QFile::remove(source));
    const QString folder = nativePath(m_user->path());
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SplitPath, folder);
    const QString script = folder + QStringLiteral("/film.bat");
    m_dialogs->openFileAnswers << script;
    frmMain &window = startWindow();

    // Ctrl+J goes to the window itself and triggers mnuJoin's shortcut.
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);

    QCOMPARE(m_dialogs->openFileRequests.size(), 1);
    const auto &request = m_dialogs->openFileRequests.first();
    QCOMPARE(request.title, texts[0]);
    QCOMPARE(request.initialFolder, folder);
    QCOMPARE(request.nameFilters, QStringList{texts[1]});
    QCOMPARE(m_dialogs->shownMessages(), QStringList());
    QCOMPARE(readFile(source), data);
    QCOMPARE(QFile::exists(folder + QStringLiteral("/film.001")), !deletePieces);

    // The start line uses the same German words in both languages and shows 1270 KB, as the split
    // does.
    const QString startLine = QStringLiteral("Zusammenfuegen: ") + script + QStringLiteral(", Zieldatei: ") + source
                              + QStringLiteral(", Groesse: 1270(KB) ");
    QStringList expectedLog{startLine};
    QString expectedStatus = startLine + QStringLiteral("\n\n");
    for (const char *piece : {"film.001", "film.002", "film.003"}) {
        const QString name = folder + u'/' + QLatin1String(piece);
        const QString joined = texts[3].arg(name);
        expectedLog << joined;
        expectedStatus += texts[2] + name + QStringLiteral("\n\n") + joined + QStringLiteral("\n\n");
    }
    // When deletePieces is set, each piece is logged as deleted and then the script, after all
    // pieces are joined.
    if (deletePieces) {
        for (const char *name : {"film.001", "film.002", "film.003", "film.bat"}) {
            const QString deleted = texts[4].arg(folder + u'/' + QLatin1String(name));
            expectedLog << deleted;
            expectedStatus += deleted + QStringLiteral("\n\n");
        }
    }
    expectedLog << texts[5];
    expectedStatus += texts[5] + QStringLiteral("\n\n");
    QCOMPARE(newLogLines(), expectedLog);
    auto *status = child<QPlainTextEdit>(window, "txtStatus");
    QCOMPARE(status->toPlainText(), expectedStatus);
    QCOMPARE(child<ElidedLabel>(window, "labelInfo")->text(), QStringLiteral("Fertig!"));
    QVERIFY(child<LongProgressBar>(window, "pgb1")->isHidden());
    QVERIFY(!QApplication::overrideCursor());

    auto *message = child<QLabel>(window, "lblMeldung");
    bringCompletionMessageForward();
    QTRY_VERIFY(message->isVisible());
    QVERIFY2(message->text().startsWith(completion), qPrintable(message->text()));
}

// 3000 bytes in 1024-byte pieces give three pieces. The source is then replaced by other content.
// The first join is answered No and keeps that content; the second is answered Yes and writes the
// joined bytes over it.
void TestMainWindow::joinReplacesAFileOnlyAfterYes()
{
    setStoredLanguage(Language::English);
    const QString source = makeSource(QStringLiteral("film.avi"), 3000);
    const QByteArray data = readFile(source);
    SplitObserver silent;
    QCOMPARE(WritePiecesAndScript(source, data.size(), 1024, false, Language::English, silent), std::nullopt);
    QVERIFY(writeFile(source, "an older film"));
    const QString script = nativePath(m_user->filePath(QStringLiteral("film.bat")));
    m_dialogs->openFileAnswers << script << script;
    m_dialogs->questionAnswers << false << true;
    frmMain &window = startWindow();

    window.joinScript();
    QCOMPARE(m_dialogs->questions.size(), 1);
    // describeMessage joins the kind, title and text with "|".
    QCOMPARE(describeMessage(m_dialogs->questions.first()),
             QStringLiteral("Question|PARTORA|The file ") + source + QStringLiteral(" exists already.\nReplace it with the joined file?"));
    QCOMPARE(readFile(source), QByteArray("an older film"));

    window.joinScript();
    QCOMPARE(m_dialogs->questions.size(), 2);
    QCOMPARE(readFile(source), data);
    QCOMPARE(m_dialogs->shownMessages(), QStringList());
}

QTEST_MAIN(TestMainWindow)
#include "tst_frmmain.moc"
