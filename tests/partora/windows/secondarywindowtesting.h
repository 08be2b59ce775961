// Shared by the tests of the secondary windows: a fresh user for every test (settings,
// temporary folder, cache), one log for the test run, the main window started as the
// program starts it, its menu commands chosen with the mouse, and the secondary window
// that is open now.
#pragma once

#include "partora/services/language.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/windows/frmmain.h"
#include "tests/partora/windows/windowtesting.h"
#include "tests/support/answeringdialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace SecondaryWindowTesting {

class FreshUser
{
public:
    // Once per test run: a runtime folder of our own (so that a Partora running on this
    // machine is no second instance) and the folder of the run's log.
    void startRun()
    {
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    // Before every test: settings, temporary folder and cache of a new user.
    void startTest()
    {
        m_user = std::make_unique<QTemporaryDir>(m_run.filePath(QStringLiteral("user-XXXXXX")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("config"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("cache"))));
        m_temp = m_user->filePath(QStringLiteral("tmp"));
        QDir().mkpath(m_temp);
        qputenv("TMPDIR", QFile::encodeName(m_temp));
        RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Logfiles, SettingsValue::LogfilePath, runLogFolder());
        dialogs = std::make_unique<AnsweringDialogs>();
    }

    void endTest()
    {
        window.reset(); // its secondary windows go with it
        dialogs.reset();
    }

    // The main window as the program starts it, shown and active.
    frmMain &startMainWindow()
    {
        window = std::make_unique<frmMain>();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the main window did not become active");
        return *window;
    }

    static void storeLanguage(Language language)
    {
        RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::Language,
                       language == Language::German ? 1 : 2);
    }

    // A folder of the user's own, created.
    QString folder(const QString &name) const
    {
        const QString path = m_user->filePath(name);
        QDir().mkpath(path);
        return QDir::toNativeSeparators(path);
    }

    QString tempFolder() const { return QDir::toNativeSeparators(m_temp); }
    QString runLogFolder() const { return QDir::toNativeSeparators(m_run.path()); }
    QString runLogFile() const { return m_run.filePath(QStringLiteral("$$$Partora.log")); }

    std::unique_ptr<frmMain> window;
    std::unique_ptr<AnsweringDialogs> dialogs;

private:
    QTemporaryDir m_run; // holds the log and every user's folder
    std::unique_ptr<QTemporaryDir> m_user;
    QString m_temp;
};

// Opens the main window's menu with the mouse and clicks the command in it.
inline void chooseMenuCommand(frmMain &window, const char *menuName, const char *commandName)
{
    QMenuBar *bar = window.menuBar();
    auto *menu = WindowTesting::child<QMenu>(window, menuName);
    QAction *command = window.findChild<QAction *>(QLatin1String(commandName));
    QVERIFY(command && command->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The top-level window of that name that exists now, shown or not; nullptr when none does.
template<typename Window = QWidget>
Window *existingWindow(const char *objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName))
            return qobject_cast<Window *>(widget);
    }
    return nullptr;
}

// The secondary window of that name, waited for until it shows and is active, as a
// person waits for it before using it.
template<typename Window = QWidget>
Window *shownWindow(const char *objectName)
{
    Window *window = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        window = existingWindow<Window>(objectName);
        return window && window->isVisible() && window->isActiveWindow();
    });
    return shown ? window : nullptr;
}

// Sends a close request to the window, as the window manager's close box would.
inline void requestClose(QWidget *window)
{
    QCloseEvent request;
    QApplication::sendEvent(window->windowHandle(), &request);
}

} // namespace SecondaryWindowTesting
