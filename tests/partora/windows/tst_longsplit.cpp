// A long split through the main window on a real X server (Xvfb): the progress bar
// moves by bytes several times within one piece, the window paints and answers the
// server meanwhile, and no key or click reaches it until the split has ended; they
// wait in the queue. The display is the test's own, started before the application.
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/longprogressbar.h"
#include "tests/partora/windows/secondarywindowtesting.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

using namespace SecondaryWindowTesting;
using namespace WindowTesting;

namespace {

// Why the test's own X server could not be had; "" when it runs.
QString g_noDisplay;

// Records the presses of keys and mouse buttons that reach a widget, and whether a
// split was running then (its progress bar shown).
class InputRecorder : public QObject
{
public:
    explicit InputRecorder(const QWidget *progressBar)
        : m_progressBar(progressBar)
    {
    }
    int duringSplit = 0;
    int afterSplit = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->isWidgetType()
            && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
            ++(m_progressBar->isVisible() ? duringSplit : afterSplit);
        return false;
    }

private:
    const QWidget *m_progressBar;
};

} // namespace

class TestLongSplit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_user.startTest(); }
    void cleanup() { m_user.endTest(); }
    void progressByBytesAndNoInput();

private:
    FreshUser m_user;
};

void TestLongSplit::initTestCase()
{
    if (!g_noDisplay.isEmpty())
        QSKIP(qPrintable(g_noDisplay));
    m_user.startRun();
}

void TestLongSplit::progressByBytesAndNoInput()
{
    constexpr qint64 MiB = 1024 * 1024;
    const qint64 pieceSize = 100 * MiB;
    const QString source = m_user.folder(QStringLiteral("videos")) + QStringLiteral("/long.img");
    {
        QFile file(source); // sparse, so that it costs no disk until split
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(2 * pieceSize + 1));
    }
    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SizeInKB, pieceSize / 1024);
    m_user.dialogs->openFileAnswers << source;
    frmMain &window = m_user.startMainWindow();
    auto *progress = child<LongProgressBar>(window, "pgb1");
    auto *check = child<QCheckBox>(window, "Check1");
    const bool checkedBefore = check->isChecked();
    InputRecorder recorder(progress);
    qApp->installEventFilter(&recorder);

    // The bar's values within the first piece, as the window sets them.
    QList<qint64> firstPiece;
    connect(progress, &QProgressBar::valueChanged, this, [&] {
        if (progress->longValue() > 0 && progress->longValue() < pieceSize)
            firstPiece << progress->longValue();
    });
    // A timer of the test's own fires while the split lets the window answer the
    // server: once, it clicks the check box and types, as a person would, through the
    // X server.
    bool typed = false;
    QTimer watcher;
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (!progress->isVisible() || typed)
            return;
        typed = true;
        const QPoint at = check->mapToGlobal(check->rect().center());
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y()), QStringLiteral("click"),
                                                      QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("x")});
        QThread::msleep(200); // the events are on their way to us before the split goes on
    });
    watcher.start();
    QTest::mouseClick(child<HoverButton>(window, "cmdStart"), Qt::LeftButton);
    watcher.stop();

    QVERIFY(typed); // the window answered while the split ran
    QVERIFY2(firstPiece.size() >= 3, qPrintable(QStringLiteral("progress within the first piece: %1").arg(firstPiece.size())));
    QVERIFY(std::is_sorted(firstPiece.begin(), firstPiece.end()));
    QCOMPARE(recorder.duringSplit, 0);
    QCOMPARE(check->isChecked(), checkedBefore);
    QCOMPARE(QFileInfo(source.chopped(3) + QStringLiteral("003")).size(), 1);
    // The click and the key were there, waiting: they arrive once the split has ended.
    QTRY_VERIFY(recorder.afterSplit >= 2);
    QTRY_COMPARE(check->isChecked(), !checkedBefore);
    qApp->removeEventFilter(&recorder);
}

int main(int argc, char **argv)
{
    // The test's own X server, found by the number it reports once it listens.
    QProcess xvfb;
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        g_noDisplay = QStringLiteral("xdotool is needed to type and click through the X server");
    } else {
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1280x1024x24")});
        if (!xvfb.waitForStarted() || !xvfb.waitForReadyRead(10000)) {
            g_noDisplay = QStringLiteral("Xvfb (Debian package xvfb) is needed for a real X server");
        } else {
            qputenv("DISPLAY", ':' + xvfb.readLine().trimmed());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        TestLongSplit test;
        result = QTest::qExec(&test, argc, argv);
    }
    xvfb.terminate();
    xvfb.waitForFinished();
    return result;
}

#include "tst_longsplit.moc"
