// The log's printout, printed to real PDF files and read back with the Poppler tools:
// as many pages as the layout counts, the running text on every page with its number,
// lines in order across page breaks, long lines wrapped and never cut, umlauts kept.
#include "partora/printing/logprintout.h"
#include "tests/support/pdfpages.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A log line's text after its tab, long enough that it fits beside the tab stop only
// where tab stops are eight characters apart.
const QString LineText = QStringLiteral("Quelldatei: /home/user/Filme/Urlaub am Meer 2026/film-teil.avi");

// "line 0001", "line 0002" … each with a tab and a text after it, as log lines have.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1\t").arg(i, 4, 10, QLatin1Char('0')) + LineText;
    return lines.join(QStringLiteral("\r\n"));
}

void setUpWriter(QPdfWriter &writer)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(600);
    LogPrintout::setUpPage(writer);
}

LogPrintout printoutOf(int lineCount)
{
    LogPrintout printout(numberedLines(lineCount));
    printout.setRunningText(QStringLiteral("Partoralog||Page %d"));
    return printout;
}

// The greatest number of numbered lines that still fit on one page.
int linesPerPage(QPdfWriter &writer)
{
    int fits = 1;
    int overflows = 1000;
    while (overflows - fits > 1) {
        const int middle = (fits + overflows) / 2;
        (printoutOf(middle).pageCount(writer) == 1 ? fits : overflows) = middle;
    }
    return fits;
}

// The page's lines that are whole log lines ("line NNNN", the tab, the text, all on one
// line), as their numbers.
QList<int> logLineNumbers(const QString &pageText)
{
    static const QRegularExpression line(QStringLiteral("^line (\\d{4}) +") + QRegularExpression::escape(LineText)
                                             + u'$',
                                         QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (auto match = line.globalMatch(pageText); match.hasNext();)
        numbers << match.next().captured(1).toInt();
    return numbers;
}

} // namespace

class TestLogPrintout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runningTextParts();
    void threePagesWithRunningText();
    void longLinesAreWrappedAndUmlautsKept();

private:
    QTemporaryDir m_dir;
};

void TestLogPrintout::initTestCase()
{
    if (!pdfToolsAvailable())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the printed pages");
}

void TestLogPrintout::runningTextParts()
{
    LogPrintout printout(QString{});
    QCOMPARE(printout.runningTextParts(1), (QStringList{QString(), QString(), QString()}));
    printout.setRunningText(QStringLiteral("Partoralog||Page %d"));
    QCOMPARE(printout.runningTextParts(12), (QStringList{"Partoralog", "", "Page 12"}));
    printout.setRunningText(QStringLiteral("%d|Mitte"));
    QCOMPARE(printout.runningTextParts(3), (QStringList{"3", "Mitte", ""}));
}

void TestLogPrintout::threePagesWithRunningText()
{
    const QString pdf = m_dir.filePath(QStringLiteral("three.pdf"));
    QPdfWriter writer(pdf);
    setUpWriter(writer);
    const int perPage = linesPerPage(writer);
    QVERIFY(perPage > 20);
    const int lineCount = 2 * perPage + perPage / 2;
    const LogPrintout printout = printoutOf(lineCount);
    QCOMPARE(printout.pageCount(writer), 3);
    QVERIFY(printout.print(writer));

    QCOMPARE(pdfPageCount(pdf), 3);
    QList<int> printed;
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfPageText(pdf, page);
        const QString runningLine = text.trimmed().section(u'\n', 0, 0);
        QVERIFY2(runningLine.startsWith(QStringLiteral("Partoralog")), qPrintable(runningLine));
        QVERIFY2(runningLine.endsWith(QStringLiteral("Page %1").arg(page)), qPrintable(runningLine));
        const QList<int> numbers = logLineNumbers(text);
        QCOMPARE(numbers.size(), page < 3 ? perPage : lineCount - 2 * perPage);
        printed << numbers;
    }
    // Every line once, in order, none lost at a page break.
    QList<int> expected;
    for (int i = 1; i <= lineCount; ++i)
        expected << i;
    QCOMPARE(printed, expected);
}

void TestLogPrintout::longLinesAreWrappedAndUmlautsKept()
{
    const QString pdf = m_dir.filePath(QStringLiteral("long.pdf"));
    QPdfWriter writer(pdf);
    setUpWriter(writer);
    const QString longWord = QString(300, u'x') + QStringLiteral("ENDE");
    LogPrintout printout(QStringLiteral("01.02.2026 10:00:00\tGröße der Datei: ") + longWord + QStringLiteral("\r\nletzte Zeile"));
    QVERIFY(printout.print(writer));
    QCOMPARE(pdfPageCount(pdf), 1);
    QString text = pdfPageText(pdf, 1);
    QVERIFY(text.contains(QStringLiteral("Größe der Datei:")));
    QVERIFY(text.contains(QStringLiteral("letzte Zeile")));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(text.contains(longWord), "a long line lost characters");
}

QTEST_MAIN(TestLogPrintout)
#include "tst_logprintout.moc"
