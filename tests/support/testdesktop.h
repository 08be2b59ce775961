// Running a window test on the test run's own desktop (tests/support/desktop): an X
// server with a window manager that frames, places and activates windows as a user's
// desktop does. TEST_DESKTOP_MAIN replaces QTEST_MAIN; before the application starts it
// points Qt's xcb platform at the desktop's display. Where the desktop could not start,
// every test of the object skips with the reason (TestDesktop::skipUnlessRunning in
// initTestCase).
#pragma once

#include <QApplication>
#include <QRect>
#include <QString>
#include <QTest>

#include <optional>

class QWidget;

namespace TestDesktop {

// Reads the desktop's display and, when there is one, makes the xcb platform on it the
// one the application will use. Returns why there is none otherwise.
std::optional<QString> enter();

// Why the desktop is not there, or nothing when the tests run on it.
const std::optional<QString> &unavailableReason();

// The outer frame of window as the window manager drew it (title bar and borders),
// in screen pixels, read from the window manager's _NET_FRAME_EXTENTS.
QRect frameOf(const QWidget &window);
QRect frameOfWindow(const QString &windowId);

// The window of process pid titled with title (a pattern), once it is mapped; empty
// after 20 seconds without one.
QString findWindow(qint64 pid, const QString &title);

// Real input through the X server's test extension (xdotool), as a person gives it:
// keys by their X names ("Return", "KP_Enter", "Down"), a click at a screen point.
[[nodiscard]] bool pressKeys(const QStringList &keys);
[[nodiscard]] bool clickAt(const QPoint &screenPoint);

// Waits until the window manager has framed window and made it active.
[[nodiscard]] bool waitForFramedAndActive(QWidget &window);

// Moves the frame of the shown, framed window to corner, as a user drags it there, and
// waits until the window manager has put it there.
[[nodiscard]] bool moveFrameTo(QWidget &window, const QPoint &corner);

} // namespace TestDesktop

#define TEST_DESKTOP_SKIP_UNLESS_RUNNING()                                                                             \
    do {                                                                                                               \
        if (const auto &reason = TestDesktop::unavailableReason())                                                     \
            QSKIP(qPrintable(*reason));                                                                                \
    } while (false)

#define TEST_DESKTOP_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestDesktop::enter();                                                                                          \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
