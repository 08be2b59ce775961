// Finding the test run's desktop, and reading what its window manager made of a window
// with the X tools a person would use (xwininfo, xprop), not through Qt.
#include "tests/support/testdesktop.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

namespace TestDesktop {

namespace {

// Holds why the desktop is missing. It starts with a message, so skip checks made before enter()
// still skip; enter() replaces or clears it.
std::optional<QString> &reason()
{
    static std::optional<QString> why = QStringLiteral("the test desktop was not looked for");
    return why;
}

// Gives an empty string both for a missing file and an empty one; enter() treats either as no
// display.
QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Failing to start, running past 5 seconds and a nonzero exit all give an empty string, so callers
// cannot tell them from empty output.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the first integer, possibly negative, after the label: "Width: 640" gives 640. Gives 0
// when the label is absent.
int firstNumberAfter(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("\\s*(-?\\d+)"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

std::optional<QString> enter()
{
    const QString folder = QStringLiteral(TEST_DESKTOP_FOLDER);
    const QString display = readTrimmed(folder + QStringLiteral("/display"));
    if (display.isEmpty()) {
        const QString why = readTrimmed(folder + QStringLiteral("/unavailable"));
        reason() = why.isEmpty() ? QStringLiteral("the test desktop is not running (the CTest fixture "
                                                  "test_desktop_start starts it)")
                                 : why;
        return reason();
    }
    // These must be set before QApplication is constructed, which TEST_DESKTOP_MAIN does, because
    // Qt chooses its platform and display at startup.
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The layouts in twips are measured at 96 DPI, the desktop's.
    qunsetenv("QT_SCALE_FACTOR");
    // With no reason held, TEST_DESKTOP_SKIP_UNLESS_RUNNING lets the tests run.
    reason().reset();
    return std::nullopt;
}

const std::optional<QString> &unavailableReason()
{
    return reason();
}

QRect frameOf(const QWidget &window)
{
    return frameOfWindow(QString::number(window.winId()));
}

QRect frameOfWindow(const QString &id)
{
    const QString info = toolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    // A field xwininfo did not print becomes 0.
    const QRect client(firstNumberAfter(info, QStringLiteral("Absolute upper-left X:")),
                       firstNumberAfter(info, QStringLiteral("Absolute upper-left Y:")),
                       firstNumberAfter(info, QStringLiteral("Width:")),
                       firstNumberAfter(info, QStringLiteral("Height:")));
    const QString extents =
        toolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    // _NET_FRAME_EXTENTS lists left, right, top, bottom. A client of (100,120,640,480) with
    // extents 2,2,24,2 gives a frame of (98,96,644,506).
    static const QRegularExpression numbers(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const auto match = numbers.match(extents);
    // With no extents yet, or an unframed window, the client area stands for the frame.
    if (!match.hasMatch())
        return client;
    const int left = match.captured(1).toInt();
    const int right = match.captured(2).toInt();
    const int top = match.captured(3).toInt();
    const int bottom = match.captured(4).toInt();
    return client.adjusted(-left, -top, right, bottom);
}

QString findWindow(qint64 pid, const QString &title)
{
    QString id;
    // xdotool is asked again until it names a window or 20 seconds pass. Only the first window it
    // lists is kept.
    const bool found = QTest::qWaitFor(
        [&] {
            id = toolOutput(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--pid"), QString::number(pid),
                                                        QStringLiteral("--name"), title})
                     .section(u'\n', 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        20000);
    return found ? id : QString();
}

bool pressKeys(const QStringList &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                         QStringLiteral("30")} + keys);
    const bool done = xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
    // The wait runs even when xdotool failed, so earlier keys are still handled before the result
    // is checked.
    QTest::qWait(100); // the server hands the keys on; let them arrive
    return done;
}

bool clickAt(const QPoint &screenPoint)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                   QStringLiteral("click"), QStringLiteral("1")});
    const bool done = xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
    QTest::qWait(100);
    return done;
}

bool moveFrameTo(QWidget &window, const QPoint &corner)
{
    window.move(corner);
    // Qt places a top-level window by its frame's corner. The loop waits up to 15 seconds until
    // the X tools report the frame there.
    return QTest::qWaitFor([&] { return frameOf(window).topLeft() == corner; }, 15000);
}

bool waitForFramedAndActive(QWidget &window)
{
    // Generous: on a busy machine the window manager may take its time.
    constexpr int Timeout = 15000;
    // Each of the two waits may take the full timeout, so this can take up to 30 seconds.
    if (!QTest::qWaitForWindowActive(&window, Timeout))
        return false;
    // The frame extents arrive a moment after the window is mapped.
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, Timeout);
}

} // namespace TestDesktop
