// The main window on a desktop with a window manager, as a user meets it: where its frame
// opens after Exit and start, what its secondary windows do to it, Return on a focused
// button, the caption of a disabled button, the web page without a browser, the status
// box after a refused split, and the help window across a language switch. The keys and
// clicks are real X input (xdotool), through the window manager's focus and modality.
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/windows/currentlanguage.h"
#include "partora/windows/helpwindow.h"
#include "partora/windows/webandmail.h"
#include "tests/partora/windows/windowtesting.h"
#include "tests/support/answeringdialogs.h"
#include "tests/support/testdesktop.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>

using namespace WindowTesting;

class TestMainWindowDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitAndStartKeepTheFrameWhereItWas();
    void positionOffEveryScreenFallsBackToAVisibleOne();
    void secondaryWindowOpensOnTheMainWindowsCorner();
    void secondaryWindowTakesTheInput();
    void activationAloneOpensNoList();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void disabledHoverButtonUsesTheDisabledColour();
    void webPageWithoutABrowserNamesTheAddress_data();
    void webPageWithoutABrowserNamesTheAddress();
    void refusedSplitShowsItsReasonInTheStatusBox();
    void helpWindowFollowsTheLanguage();
    void everyControlHasANameAndRole_data();
    void everyControlHasANameAndRole();

private:
    frmMain &startWindow();
    QComboBox *sizeBox() { return child<QComboBox>(*m_window, "cboSize"); }
    // Opens the Tools menu's first entry, Options, with the keyboard, as a user does.
    void openOptionsByKeyboard();
    // Runs the program in a process of its own (tests/partora/windows/partora_host.cpp).
    QProcessEnvironment hostEnvironment() const;

    QTemporaryDir m_runtime;
    std::unique_ptr<QTemporaryDir> m_user;
    std::unique_ptr<AnsweringDialogs> m_dialogs;
    std::unique_ptr<frmMain> m_window;
};

void TestMainWindowDesktop::initTestCase()
{
    TEST_DESKTOP_SKIP_UNLESS_RUNNING();
    QVERIFY(m_runtime.isValid());
    // Our own runtime folder, so that a Partora running on this machine is no second instance.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestMainWindowDesktop::init()
{
    m_user = makeUserFolders();
    QVERIFY(m_user);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("state"))));
    qputenv("TMPDIR", QFile::encodeName(m_user->filePath(QStringLiteral("tmp"))));
    m_dialogs = std::make_unique<AnsweringDialogs>();
}

void TestMainWindowDesktop::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
    SwitchLanguage(DefaultLanguage);
    QApplication::restoreOverrideCursor();
}

frmMain &TestMainWindowDesktop::startWindow()
{
    m_window = std::make_unique<frmMain>();
    m_window->show();
    if (!TestDesktop::waitForFramedAndActive(*m_window))
        QTest::qFail("the main window was not framed and activated", __FILE__, __LINE__);
    return *m_window;
}

void TestMainWindowDesktop::openOptionsByKeyboard()
{
    QMenuBar *bar = m_window->menuBar();
    QMenu *tools = child<QMenu>(*m_window, "mnuExtras");
    const QRect title = bar->actionGeometry(tools->menuAction());
    QVERIFY(TestDesktop::clickAt(bar->mapToGlobal(title.center())));
    QTRY_VERIFY(tools->isVisible());
    QVERIFY(TestDesktop::pressKeys({QStringLiteral("Down"), QStringLiteral("Return")}));
}

QProcessEnvironment TestMainWindowDesktop::hostEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_user->filePath(QStringLiteral("runtime")));
    return environment;
}

// Exit stores the frame's outer corner and the next start puts the frame there again,
// every time: the window never creeps up by its title bar.
void TestMainWindowDesktop::exitAndStartKeepTheFrameWhereItWas()
{
    QPoint corner(150, 180);
    for (int round = 0; round < 2; ++round) {
        QProcess exiting;
        exiting.setProcessEnvironment(hostEnvironment());
        exiting.start(QStringLiteral(PARTORA_HOST),
                      {QStringLiteral("exit-button"), QString::number(corner.x()), QString::number(corner.y())});
        QVERIFY(exiting.waitForFinished(30000));
        QCOMPARE(exiting.exitCode(), 0);

        QProcess started;
        started.setProcessEnvironment(hostEnvironment());
        started.start(QStringLiteral(PARTORA_HOST), {QStringLiteral("wait")});
        QVERIFY(started.waitForStarted());
        const QString id = TestDesktop::findWindow(started.processId(), QStringLiteral("PARTORA Vers"));
        QVERIFY(!id.isEmpty());
        // The window manager places and frames it; where it settles is what the user sees.
        QRect frame;
        const bool settled = QTest::qWaitFor([&] {
            frame = TestDesktop::frameOfWindow(id);
            return frame.topLeft() == corner;
        }, 15000);
        QTest::qWait(200);
        frame = TestDesktop::frameOfWindow(id);
        started.kill();
        started.waitForFinished();
        QVERIFY(settled);
        QCOMPARE(frame.topLeft(), corner);
        QVERIFY(frame.height() > frame.width() / 2); // a framed window, not its client area
    }
}

// A position stored on a screen that is gone (a second monitor unplugged) opens the
// window where it can be seen.
void TestMainWindowDesktop::positionOffEveryScreenFallsBackToAVisibleOne()
{
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::WindowLeft, 60000);
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::WindowTop, 30000);
    frmMain &window = startWindow();
    const QRect frame = TestDesktop::frameOf(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
}

void TestMainWindowDesktop::secondaryWindowOpensOnTheMainWindowsCorner()
{
    frmMain &window = startWindow();
    QVERIFY(TestDesktop::moveFrameTo(window, QPoint(210, 130)));
    child<QAction>(window, "mnuOptionen")->trigger();
    QWidget *options = nullptr;
    QTRY_VERIFY((options = QApplication::activeWindow()) && options != &window);
    QTRY_VERIFY(options->frameGeometry() != options->geometry());
    QCOMPARE(TestDesktop::frameOf(*options).topLeft(), TestDesktop::frameOf(window).topLeft());
    options->close();
}

// With the focus in the size box, Options opened from the menu by keyboard takes every
// key and click: the size list neither opens over it nor answers a click.
void TestMainWindowDesktop::secondaryWindowTakesTheInput()
{
    frmMain &window = startWindow();
    QVERIFY(TestDesktop::moveFrameTo(window, QPoint(20, 20)));
    QComboBox *box = sizeBox();
    const QString size = box->currentText();
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(TestDesktop::pressKeys({QStringLiteral("Escape")}));
    QTRY_VERIFY(!box->view()->isVisible());

    openOptionsByKeyboard();
    QTRY_VERIFY(QApplication::activeModalWidget());
    QWidget *options = QApplication::activeModalWidget();
    QTRY_COMPARE(QApplication::activeWindow(), options);
    QTest::qWait(200);
    QVERIFY(!box->view()->isVisible());

    QVERIFY(TestDesktop::pressKeys({QStringLiteral("Down"), QStringLiteral("Down")}));
    // Options opened on the main window's corner; moved aside, it uncovers the size box.
    options->move(TestDesktop::frameOf(window).right() + 20, 20);
    const QPoint arrow = box->mapToGlobal(QPoint(box->width() - 6, box->height() / 2));
    QTRY_VERIFY(!TestDesktop::frameOf(*options).contains(arrow));
    QVERIFY(TestDesktop::clickAt(arrow));
    QTest::qWait(200);
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), size);
    QCOMPARE(QApplication::activeWindow(), options);
    options->close();
}

// Coming back to the window, from a secondary window or from another window, leaves the
// size list closed, so that the next click does what it says.
void TestMainWindowDesktop::activationAloneOpensNoList()
{
    frmMain &window = startWindow();
    QComboBox *box = sizeBox();
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(TestDesktop::pressKeys({QStringLiteral("Escape")}));
    QTRY_VERIFY(!box->view()->isVisible());

    child<QAction>(window, "mnuOptionen")->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget());
    QWidget *options = QApplication::activeModalWidget();
    QTRY_COMPARE(QApplication::activeWindow(), options);
    child<QWidget>(*options, "cmdExit")->setFocus();
    QVERIFY(TestDesktop::pressKeys({QStringLiteral("space")}));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTest::qWait(200);
    QVERIFY(!box->view()->isVisible());

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(200, 100);
    other.move(window.frameGeometry().right() + 20, 40);
    other.show();
    QVERIFY(TestDesktop::waitForFramedAndActive(other));
    const QRect frame = TestDesktop::frameOf(window);
    QVERIFY(TestDesktop::clickAt(frame.topLeft() + QPoint(frame.width() / 2, 8))); // its title bar
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTest::qWait(200);
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(window.focusWidget(), box);
}

void TestMainWindowDesktop::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("Enter of the keypad") << QStringLiteral("KP_Enter");
}

// Start has the focus at first start: Return presses it (the size "0" is refused with
// a message); in the target-drive window Return presses OK, which closes it.
void TestMainWindowDesktop::returnPressesTheFocusedButton()
{
    QFETCH(QString, key);
    frmMain &window = startWindow();
    QCOMPARE(window.focusWidget(), child<HoverButton>(window, "cmdStart"));
    QVERIFY(TestDesktop::pressKeys({key}));
    QTRY_COMPARE(m_dialogs->messages.size(), 1);
    QTRY_VERIFY(sizeBox()->view()->isVisible()); // the refused size opens the list
    QVERIFY(TestDesktop::pressKeys({QStringLiteral("Escape")}));
    QTRY_VERIFY(!sizeBox()->view()->isVisible());

    child<HoverButton>(window, "cmdTargetInfo")->click();
    QTRY_VERIFY(QApplication::activeModalWidget());
    QPointer<QWidget> info = QApplication::activeModalWidget();
    QTRY_COMPARE(QApplication::activeWindow(), info.get());
    QCOMPARE(info->focusWidget(), child<QWidget>(*info, "cmdExit"));
    QVERIFY(TestDesktop::pressKeys({key}));
    QTRY_VERIFY(!info);
}

// The log viewer's Vorschau without a printer: disabled, after the mouse passed over it,
// its caption is drawn in the palette's disabled colour, not in the enabled one.
void TestMainWindowDesktop::disabledHoverButtonUsesTheDisabledColour()
{
    QWidget window;
    window.resize(200, 80);
    auto *button = new HoverButton(QStringLiteral("Vorschau"), &window);
    button->setGeometry(20, 20, 120, 30);
    window.show();
    QVERIFY(TestDesktop::waitForFramedAndActive(window));
    const QPalette standard = button->palette();
    QVERIFY(TestDesktop::clickAt(button->mapToGlobal(QPoint(10, 10)) + QPoint(0, 0)));
    QTRY_VERIFY(button->isHovered());
    button->setEnabled(false);
    QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
             standard.color(QPalette::Disabled, QPalette::ButtonText));
    QVERIFY(standard.color(QPalette::Disabled, QPalette::ButtonText)
            != standard.color(QPalette::Active, QPalette::ButtonText));
}

void TestMainWindowDesktop::webPageWithoutABrowserNamesTheAddress_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("opening");
    QTest::newRow("German") << Language::German << QStringLiteral("Die Adresse konnte nicht geöffnet werden");
    QTest::newRow("English") << Language::English << QStringLiteral("The address could not be opened");
}

// A desktop without a browser or mail program: the user is told, in the current
// language, with the whole address to copy.
void TestMainWindowDesktop::webPageWithoutABrowserNamesTheAddress()
{
    QFETCH(Language, language);
    QFETCH(QString, opening);
    SwitchLanguage(language);
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", QFile::encodeName(m_user->filePath(QStringLiteral("tmp")))); // nothing to open it with
    qunsetenv("BROWSER");
    QWidget window;
    OpenWebPage(&window, QStringLiteral("www.quorvin.example"));
    OpenMailMessage(&window, QStringLiteral("help@quorvin.example"), QStringLiteral("Partora"), QString());
    qputenv("PATH", path);
    if (!browser.isEmpty())
        qputenv("BROWSER", browser);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages[0].icon, DialogService::Icon::Critical);
    QVERIFY(m_dialogs->messages[0].text.startsWith(opening));
    QVERIFY(m_dialogs->messages[0].text.endsWith(QStringLiteral("http://www.quorvin.example")));
    QVERIFY(m_dialogs->messages[1].text.endsWith(QStringLiteral("mailto:help@quorvin.example?subject=Partora")));
}

// A refused split leaves its reason under the source's line; the next split's status
// box shows that split alone.
void TestMainWindowDesktop::refusedSplitShowsItsReasonInTheStatusBox()
{
    const QString refused = QDir::toNativeSeparators(m_user->filePath(QStringLiteral("tool.bat")));
    const QString good = QDir::toNativeSeparators(m_user->filePath(QStringLiteral("good.avi")));
    for (const QString &source : {refused, good})
        QVERIFY(writeFile(source, QByteArray(700 * 1024, 'x')));
    m_dialogs->openFileAnswers << refused << good;
    frmMain &window = startWindow();
    sizeBox()->setEditText(QStringLiteral("512"));
    auto *status = child<QPlainTextEdit>(window, "txtStatus");
    child<HoverButton>(window, "cmdStart")->click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString reason = m_dialogs->messages[0].text;
    QVERIFY(status->isVisible());
    const QStringList lines = status->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("Quelldatei: ") + refused));
    QCOMPARE(lines[1], reason.simplified());

    child<HoverButton>(window, "cmdStart")->click();
    QVERIFY(status->toPlainText().startsWith(QStringLiteral("Quelldatei: ") + good));
    QVERIFY(!status->toPlainText().contains(refused));
}

// The open help window switches with the language: captions, contents and page, on the
// same topic.
void TestMainWindowDesktop::helpWindowFollowsTheLanguage()
{
    SwitchLanguage(Language::English);
    ShowHelpContext(1005);
    HelpWindow *help = nullptr;
    QTRY_VERIFY((help = qobject_cast<HelpWindow *>(QApplication::activeWindow())));
    QCOMPARE(help->currentPageTitle(), QStringLiteral("The main window"));
    SwitchLanguage(Language::German);
    QTRY_VERIFY([] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *shown = qobject_cast<HelpWindow *>(widget);
            if (shown && shown->isVisible() && shown->helpFile().endsWith(QStringLiteral("HelpFileGer.qch"))
                && shown->currentPageTitle() == QStringLiteral("Das Hauptfenster")
                && shown->findChild<QTabWidget *>()->tabText(0) == QStringLiteral("Inhalt"))
                return true;
        }
        return false;
    }());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow *>(widget))
            widget->close();
    }
}

void TestMainWindowDesktop::everyControlHasANameAndRole_data()
{
    QTest::addColumn<QString>("opening"); // the main window's action that opens the window, or none
    QTest::addColumn<Language>("language");
    QTest::newRow("main window") << QString() << Language::German;
    QTest::newRow("main window, English") << QString() << Language::English;
    QTest::newRow("options") << QStringLiteral("mnuOptionen") << Language::German;
    QTest::newRow("log viewer") << QStringLiteral("mnuLogfile") << Language::English;
    QTest::newRow("target drive") << QStringLiteral("cmdTargetInfo") << Language::German;
}

// Read through Qt's accessibility, as a screen reader reads it over AT-SPI: every
// control a user can reach tells what it is and what it is called.
void TestMainWindowDesktop::everyControlHasANameAndRole()
{
    QFETCH(QString, opening);
    QFETCH(Language, language);
    QAccessible::setActive(true);
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language,
                   language == Language::German ? 1 : 2);
    frmMain &window = startWindow();
    QWidget *shown = &window;
    if (!opening.isEmpty()) {
        if (auto *action = window.findChild<QAction *>(opening))
            action->trigger();
        else
            child<QAbstractButton>(window, qPrintable(opening))->click();
        QTRY_VERIFY((shown = QApplication::activeModalWidget()));
    }
    const QList<QAccessible::Role> controls = {
        QAccessible::Button,   QAccessible::CheckBox,    QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::SpinBox,  QAccessible::EditableText, QAccessible::ProgressBar, QAccessible::PageTab,
        QAccessible::Graphic, QAccessible::MenuItem};
    QStringList unnamed;
    std::function<void(QAccessibleInterface *, const QString &)> visit = [&](QAccessibleInterface *node,
                                                                             const QString &path) {
        if (node->state().invisible)
            return;
        const QString name = node->text(QAccessible::Name);
        const QString where = path + u'/' + (node->object() ? node->object()->objectName() : QString());
        if (controls.contains(node->role()) && name.trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (role %2)").arg(where).arg(int(node->role()));
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface *child = node->child(i))
                visit(child, where);
        }
    };
    visit(QAccessible::queryAccessibleInterface(shown), QString());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    if (shown != &window)
        shown->close();
    QAccessible::setActive(false);
}

TEST_DESKTOP_MAIN(TestMainWindowDesktop)
#include "tst_mainwindowdesktop.moc"
