// The help of both languages as the main window opens it: the help button and the topic
// numbers, the contents on F1, the index behind both Index and Search, and the window's
// captions switching with the language.
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/windows/currentlanguage.h"
#include "partora/windows/helpwindow.h"
#include "tests/partora/windows/windowtesting.h"

#include <QApplication>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QTabWidget>

using namespace WindowTesting;

namespace {

// Returns the first visible HelpWindow among the top-level widgets, or nullptr when none is shown;
// every test reads the help window it opened through this.
HelpWindow *openHelpWindow()
{
    // Hidden HelpWindows are skipped, so a window that was closed but never deleted does not count
    // as open.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(widget); help && help->isVisible())
            return help;
    }
    return nullptr;
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void topicsByNumber_data();
    void topicsByNumber();
    void helpButtonOpensTheMainWindowTopic();
    void contentsOnF1IndexOnIndexAndSearch();
    void captionsFollowTheLanguage();
};

void TestHelpWindow::initTestCase()
{
    // A user of our own, kept to the process's end, which the window's instance lock lasts to.
    static QTemporaryDir user;
    QVERIFY(user.isValid());
    const std::pair<const char *, const char *> folders[] = {
        {"config", "XDG_CONFIG_HOME"}, {"cache", "XDG_CACHE_HOME"}, {"tmp", "TMPDIR"}, {"runtime", "XDG_RUNTIME_DIR"},
        {"state", "XDG_STATE_HOME"}};
    for (const auto &[folder, variable] : folders) {
        const QString path = user.filePath(QLatin1String(folder));
        QVERIFY(QDir().mkpath(path));
        // Owner-only access matters most for the runtime folder, which Qt's standard paths expect
        // to have mode 0700.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The variables are set here, before any test slot runs, so every window the tests open
        // keeps its settings, cache and lock under this folder.
        qputenv(variable, QFile::encodeName(path));
    }
}

void TestHelpWindow::cleanup()
{
    // Deletes the window the test left open so the next test cannot find it; when none is open
    // this deletes nullptr, which does nothing.
    delete openHelpWindow();
}

void TestHelpWindow::topicsByNumber_data()
{
    // Each row pairs a language with a help topic number and the page title that topic must show.
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::newRow("German 1003") << Language::German << 1003 << "Das Verzeichnis der Logdatei";
    QTest::newRow("German 1004") << Language::German << 1004 << "Das Splitverzeichnis";
    QTest::newRow("German 1005") << Language::German << 1005 << "Das Hauptfenster";
    QTest::newRow("English 1003") << Language::English << 1003 << "The log folder";
    QTest::newRow("English 1004") << Language::English << 1004 << "The split folder";
    QTest::newRow("English 1005") << Language::English << 1005 << "The main window";
}

void TestHelpWindow::topicsByNumber()
{
    QFETCH(Language, language);
    QFETCH(int, topic);
    QFETCH(QString, title);
    // The language is switched before the topic is requested, because the test then expects the
    // help file to match that language.
    SwitchLanguage(language);
    ShowHelpContext(topic);
    HelpWindow *help = openHelpWindow();
    QVERIFY(help);
    // The .qch file name is what shows which language's help was loaded.
    QVERIFY(help->helpFile().endsWith(language == Language::German ? QStringLiteral("HelpFileGer.qch")
                                                                 : QStringLiteral("HelpFileEng.qch")));
    QCOMPARE(help->currentPageTitle(), title);
}

void TestHelpWindow::helpButtonOpensTheMainWindowTopic()
{
    frmMain window;
    window.show();
    QTest::mouseClick(child<HoverButton>(window, "cmdHelp"), Qt::LeftButton);
    HelpWindow *help = openHelpWindow();
    QVERIFY(help);
    // This is the same title as the row "English 1005" above.
    QCOMPARE(help->currentPageTitle(), QStringLiteral("The main window"));
}

void TestHelpWindow::contentsOnF1IndexOnIndexAndSearch()
{
    frmMain window;
    window.show();
    window.activateWindow();
    // F1 only reaches the window once it is active, so the test waits for that before sending the
    // key.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow *help = openHelpWindow();
    QVERIFY(help);
    auto *tabs = help->findChild<QTabWidget *>();
    // Tab 0 holds the contents and tab 1 the index.
    QCOMPARE(tabs->currentIndex(), 0);
    auto *contents = help->findChild<QHelpContentWidget *>();
    // The contents model fills in after the window opens, so the test polls for it instead of
    // reading it at once.
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    QCOMPARE(contents->model()->index(0, 0).data().toString(), QStringLiteral("Partora Help"));

    for (const char *command : {"mnuIndex", "mnuSearch"}) {
        // The tab is reset to 0 before each command, so each command must switch to the index
        // itself rather than inherit the switch from the command before.
        tabs->setCurrentIndex(0);
        window.findChild<QAction *>(QLatin1String(command))->trigger();
        // The open help window is reused; no second one appears.
        QCOMPARE(openHelpWindow(), help);
        QCOMPARE(tabs->currentIndex(), 1);
    }
    auto *index = help->findChild<QHelpIndexWidget *>();
    QTRY_VERIFY(index->model()->rowCount() > 0);
    // match() stops after its first hit by default and matches entries that start with the text,
    // so a size of 1 only shows that some entry starts with "log folder".
    QVERIFY(index->model()->match(index->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("log folder"))
                .size() == 1);
}

void TestHelpWindow::captionsFollowTheLanguage()
{
    SwitchLanguage(Language::English);
    ShowHelpTopics();
    HelpWindow *help = openHelpWindow();
    QVERIFY(help);
    auto *tabs = help->findChild<QTabWidget *>();
    QCOMPARE(help->windowTitle(), QStringLiteral("PARTORA Help"));
    // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1)}), (QStringList{"Contents", "Index"}));
    SwitchLanguage(Language::German);
    // The captions change on the window that is already open, with no new request for help.
    QCOMPARE(help->windowTitle(), QStringLiteral("PARTORA Hilfe"));
    QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1)}), (QStringList{"Inhalt", "Index"}));
    // Its pages follow when it is asked for next.
    ShowHelpTopics();
    QVERIFY(openHelpWindow()->helpFile().endsWith(QStringLiteral("HelpFileGer.qch")));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
