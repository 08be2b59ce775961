// The log viewer and the print preview, opened from the main window's menu: a missing,
// an empty and a normal log (old Windows-1252 lines and new UTF-8 lines alike), with
// and without a printer; the preview of a log three pages long, its page steps and zoom,
// and printing it on the test run's own CUPS queue, whose PDF must hold the pages of the
// preview with their running text.
//
// Run once with the test queue as the default printer, and once (as
// tst_logviewer_noprinter) where no print server answers, for the viewer without a printer.
#include "partora/printing/logprintout.h"
#include "partora/services/logfile.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/logpreview.h"
#include "partora/windows/windowhelpers.h"
#include "platform/twips.h"
#include "tests/partora/logsamples.h"
#include "tests/partora/windows/secondarywindowtesting.h"
#include "tests/support/files.h"
#include "tests/support/pdfpages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

using namespace SecondaryWindowTesting;
using namespace WindowTesting;

namespace {

const QString TestQueueFolder = QStringLiteral(CUPS_TEST_QUEUE_FOLDER);

// Why the test queue is not there, as its set-up wrote it down; "" when it is.
QString testQueueMissing()
{
    const QByteArray reason = readFile(TestQueueFolder + QStringLiteral("/unavailable")).trimmed();
    if (!reason.isEmpty())
        return QString::fromUtf8(reason);
    if (QPrinterInfo::defaultPrinterName() != u"PartoraTest")
        return QStringLiteral("the test queue is not the default printer");
    return {};
}

QString testQueueOutput()
{
    return TestQueueFolder + QStringLiteral("/out/job.pdf");
}

// Log lines numbered "Zeile 0001" … , as the log writes them.
QByteArray numberedLog(int count)
{
    QByteArray log;
    for (int i = 1; i <= count; ++i)
        log += QStringLiteral("12.12.2026 16:00:00\tZeile %1 Quelldatei: /home/Größe.avi\r\n").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
    return log;
}

// The number of log lines that fill a page of the default printer, as the preview lays them out.
int linesPerPrinterPage()
{
    QPrinter printer(QPrinter::HighResolution);
    LogPrintout::setUpPage(printer);
    const auto pages = [&](int lines) {
        LogPrintout printout(QString::fromUtf8(numberedLog(lines)));
        printout.setRunningText(QStringLiteral("Partoralog||Page %d"));
        return printout.pageCount(printer);
    };
    int fits = 1;
    int overflows = 2000;
    while (overflows - fits > 1) {
        const int middle = (fits + overflows) / 2;
        (pages(middle) == 1 ? fits : overflows) = middle;
    }
    return fits;
}

QToolButton *toolButton(QWidget &window, const QString &text)
{
    auto *bar = child<QToolBar>(window, "previewToolBar");
    for (QAction *action : bar->actions()) {
        if (action->text().remove(u'&') == text)
            return qobject_cast<QToolButton *>(bar->widgetForAction(action));
    }
    qFatal("no tool button %s", qPrintable(text));
}

} // namespace

class TestLogViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewer_data();
    void viewer();
    void viewerWithoutPrinter();
    void viewerShape();
    void unreadableLogIsReported();
    void previewAndPrintOfThreePages();

private:
    // Makes folder the stored log folder, with a log of content unless that is nothing.
    QString storeLogFolder(const QString &name, const std::optional<QByteArray> &content);
    QWidget *openLogViewer();

    FreshUser m_user;
};

void TestLogViewer::initTestCase()
{
    m_user.startRun();
}

void TestLogViewer::init()
{
    m_user.startTest();
}

void TestLogViewer::cleanup()
{
    m_user.endTest();
}

QString TestLogViewer::storeLogFolder(const QString &name, const std::optional<QByteArray> &content)
{
    const QString folder = m_user.folder(name);
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Logfiles, SettingsValue::LogfilePath, folder);
    const QString log = LogFilePathIn(folder);
    if (content && !writeFile(log, *content))
        qFatal("cannot write the log");
    return log;
}

QWidget *TestLogViewer::openLogViewer()
{
    chooseMenuCommand(*m_user.window, "mnuExtras", "mnuLogfile");
    return shownWindow("frmLogFile");
}

void TestLogViewer::viewer_data()
{
    addLogSampleRows(QStringLiteral("\n"));
}

void TestLogViewer::viewer()
{
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(QString, text);
    m_user.startMainWindow();
    const QString log = storeLogFolder(QStringLiteral("logs"), content);
    QWidget *window = openLogViewer();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Logfile: ") + log);
    QCOMPARE(child<QPlainTextEdit>(*window, "txtLogFile")->toPlainText(), text);
    const bool printer = PrinterAvailable();
    QCOMPARE(child<QLabel>(*window, "lblPrinter")->text(),
             printer ? QStringLiteral("Drucker: ") + QPrinterInfo::defaultPrinterName()
                     : QStringLiteral("Kein Drucker festgelegt!"));
    // The preview needs a log to show and a printer to lay it out for.
    QCOMPARE(child<HoverButton>(*window, "cmdVorschau")->isEnabled(), printer && !text.isEmpty());
    QVERIFY(m_user.dialogs->messages.isEmpty());
}

void TestLogViewer::viewerWithoutPrinter()
{
    if (PrinterAvailable())
        QSKIP("a default printer is set up here; tst_logviewer_noprinter runs this without one");
    m_user.startMainWindow();
    storeLogFolder(QStringLiteral("logs"), QByteArray("12.12.2026 16:00:00\tPARTORA gestartet\r\n"));
    QWidget *window = openLogViewer();
    QVERIFY(window);
    QCOMPARE(child<QPlainTextEdit>(*window, "txtLogFile")->toPlainText(), QStringLiteral("12.12.2026 16:00:00\tPARTORA gestartet\n"));
    QCOMPARE(child<QLabel>(*window, "lblPrinter")->text(), QStringLiteral("Kein Drucker festgelegt!"));
    QVERIFY(!child<HoverButton>(*window, "cmdVorschau")->isEnabled());
}

void TestLogViewer::viewerShape()
{
    m_user.startMainWindow();
    m_user.window->move(120, 80);
    QTRY_COMPARE(m_user.window->frameGeometry().topLeft(), QPoint(120, 80));
    storeLogFolder(QStringLiteral("logs"), numberedLog(200));
    QWidget *window = openLogViewer();
    QVERIFY(window);
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(120, 80));
    QCOMPARE(window->windowType(), Qt::Tool);
    QCOMPARE(window->size(), twipsToPixels(QSize(7920, 4065)));
    window->resize(900, 600);
    QCOMPARE(window->size(), twipsToPixels(QSize(7920, 4065)));
    requestClose(window);
    QVERIFY(window->isVisible());

    // The log is read, not edited: the focus goes on to Exit, the text still scrolls.
    auto *text = child<QPlainTextEdit>(*window, "txtLogFile");
    auto *exit = child<HoverButton>(*window, "cmdExit");
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTRY_VERIFY(exit->hasFocus());
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QVERIFY(!text->toPlainText().contains(QStringLiteral("xyz")));
    QScrollBar *scroll = text->verticalScrollBar();
    QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() / 2, scroll->height() - 3));
    QTRY_VERIFY(scroll->value() > 0);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QCOMPARE(exit->text(), QStringLiteral("&Beenden"));
    QTest::mouseClick(exit, Qt::LeftButton);
    QTRY_VERIFY(!existingWindow("frmLogFile"));
}

void TestLogViewer::unreadableLogIsReported()
{
    m_user.startMainWindow();
    const QString log = storeLogFolder(QStringLiteral("logs"), std::nullopt);
    QVERIFY(QDir().mkdir(log)); // a folder where the log should be
    QWidget *window = openLogViewer();
    QVERIFY(window);
    QCOMPARE(m_user.dialogs->messages.size(), 1);
    QCOMPARE(m_user.dialogs->messages[0].icon, DialogService::Icon::Critical);
    QVERIFY(m_user.dialogs->messages[0].text.startsWith(QStringLiteral("Fehler: 75\nBeschreibung:\n")));
    QVERIFY(child<QPlainTextEdit>(*window, "txtLogFile")->toPlainText().isEmpty());
    QVERIFY(!child<HoverButton>(*window, "cmdVorschau")->isEnabled());
}

void TestLogViewer::previewAndPrintOfThreePages()
{
    if (const QString missing = testQueueMissing(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no test printer: ") + missing));
    const int perPage = linesPerPrinterPage();
    const int lineCount = 2 * perPage + 5;
    m_user.startMainWindow();
    const QString log = storeLogFolder(QStringLiteral("logs"), numberedLog(lineCount));
    QWidget *viewer = openLogViewer();
    QVERIFY(viewer);
    auto *previewButton = child<HoverButton>(*viewer, "cmdVorschau");
    QVERIFY(previewButton->isEnabled());
    QTest::mouseClick(previewButton, Qt::LeftButton);

    // The viewer closes; the preview opens on the main window's corner, as wide as it.
    QWidget *preview = shownWindow("frmPrint");
    QVERIFY(preview);
    QTRY_VERIFY(!existingWindow("frmLogFile"));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Logfile: ") + log);
    QCOMPARE(preview->frameGeometry().topLeft(), m_user.window->frameGeometry().topLeft());
    QCOMPARE(preview->width(), m_user.window->width());
    auto *pages = child<LogPreview>(*preview, "VP");
    QTRY_COMPARE(pages->pageCount(), 3);
    auto *pageNumber = child<QLabel>(*preview, "pageNumber");
    QCOMPARE(pageNumber->text(), QStringLiteral("1 / 3"));
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Next Page")), Qt::LeftButton);
    QTRY_COMPARE(pageNumber->text(), QStringLiteral("2 / 3"));
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Last Page")), Qt::LeftButton);
    QTRY_COMPARE(pageNumber->text(), QStringLiteral("3 / 3"));
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Two Pages")), Qt::LeftButton);
    QCOMPARE(pages->viewMode(), LogPreview::FacingPagesView);
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Page Width")), Qt::LeftButton);
    QCOMPARE(pages->viewMode(), LogPreview::SinglePageView);
    QCOMPARE(pages->zoomMode(), LogPreview::FitToWidth);
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Whole Page")), Qt::LeftButton);
    QCOMPARE(pages->zoomMode(), LogPreview::FitInView);

    // Printing: the print dialog, answered with the printer it proposes, then the queue.
    QFile::remove(testQueueOutput());
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Print")), Qt::LeftButton);
    QCOMPARE(m_user.dialogs->printRequests, QStringList{QStringLiteral("PartoraTest")});
    QVERIFY(m_user.dialogs->messages.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(pdfPageCount(testQueueOutput()), 3, 30000);
    if (!pdfToolsAvailable())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed pages");
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfPageText(testQueueOutput(), page);
        const QString runningLine = text.trimmed().section(u'\n', 0, 0);
        QVERIFY2(runningLine.startsWith(QStringLiteral("Partoralog")), qPrintable(runningLine));
        QVERIFY2(runningLine.endsWith(QStringLiteral("Page %1").arg(page)), qPrintable(runningLine));
    }
    QVERIFY(pdfPageText(testQueueOutput(), 1).contains(QStringLiteral("Zeile 0001 Quelldatei: /home/Größe.avi")));
    QVERIFY(pdfPageText(testQueueOutput(), 3).contains(QStringLiteral("Zeile %1").arg(lineCount, 4, 10, QLatin1Char('0'))));

    // A cancelled print dialog prints nothing.
    m_user.dialogs->printerAnswer.reset();
    QFile::remove(testQueueOutput());
    QTest::mouseClick(toolButton(*preview, QStringLiteral("Print")), Qt::LeftButton);
    QCOMPARE(m_user.dialogs->printRequests.size(), 2);

    // Closing the preview returns to the main window, not to the viewer.
    QTest::mouseClick(child<HoverButton>(*preview, "cmdExit"), Qt::LeftButton);
    QTRY_VERIFY(!existingWindow("frmPrint"));
    QVERIFY(!existingWindow("frmLogFile"));
    QVERIFY(!QFile::exists(testQueueOutput()));
}

QTEST_MAIN(TestLogViewer)
#include "tst_logviewer.moc"
