// The log's printout, printed to real PDF files and read back with the Poppler tools:
// as many pages as the layout counts, the running text on every page with its number,
// lines in order across page breaks, long lines wrapped and never cut, umlauts kept;
// and page breaks where laying out every line would put them.
#include "partora/printing/logprintout.h"
#include "tests/support/pdfpages.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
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

// The rows each line takes when laid out in full on writer's page, with tab stops eight
// blanks apart (counted, as text layout counts them, in pixels of a 96 DPI screen).
int fullLayoutRows(const QString &line, QPdfWriter &writer)
{
    const QFont font(LogPrintout::textFont(), &writer);
    const QFontMetricsF metrics(font, &writer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(metrics.horizontalAdvance(u' ') * 8 * 96 / writer.logicalDpiY());
    QTextLayout layout(line, font, &writer);
    layout.setTextOption(option);
    layout.beginLayout();
    int rows = 0;
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine(), ++rows)
        row.setLineWidth(writer.width());
    layout.endLayout();
    return rows;
}

// The rows of text on a page of writer without running text.
int rowsPerPage(QPdfWriter &writer)
{
    const qreal spacing = QFontMetricsF(QFont(LogPrintout::textFont(), &writer), &writer).lineSpacing();
    int rows = 0;
    for (qreal y = 0; rows == 0 || y + spacing <= writer.height(); y += spacing)
        ++rows;
    return rows;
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
    void pageBreaksAsAFullLayoutPlacesThem_data();
    void pageBreaksAsAFullLayoutPlacesThem();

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

void TestLogPrintout::pageBreaksAsAFullLayoutPlacesThem_data()
{
    QTest::addColumn<QStringList>("lines");
    const QString stamp = QStringLiteral("12.12.2026 16:00:00\t");
    QStringList nearTheEdge, tabs, umlauts, otherFonts, empty;
    for (int i = 0; i < 300; ++i) {
        nearTheEdge << stamp + QString(40 + i % 70, QChar(u'a' + i % 26)) + QStringLiteral(" x");
        tabs << QString(i % 90, u'x') + u'\t' + QString(i % 13, u'y') + u'\t' + QString(i % 7, u'z');
        umlauts << stamp + QStringLiteral("Größe Übung ").repeated(1 + i % 8);
        otherFonts << stamp + QString::fromUtf16(u"檔案 ").repeated(i % 40) + QString::fromUtf16(u"\U0001F600");
        empty << (i % 3 ? QString() : QString(i % 120, u'e'));
    }
    QTest::newRow("lines about as wide as the page") << nearTheEdge;
    QTest::newRow("tabs anywhere") << tabs;
    QTest::newRow("umlauts") << umlauts;
    QTest::newRow("characters from other fonts") << otherFonts;
    QTest::newRow("empty lines") << empty;
}

// Page breaks are found without laying out every line; they must fall where laying out
// every line puts them, one row more or less would move every page after it. The log is
// padded to fill its last page exactly, and then to one row more.
void TestLogPrintout::pageBreaksAsAFullLayoutPlacesThem()
{
    QFETCH(QStringList, lines);
    QPdfWriter writer(m_dir.filePath(QStringLiteral("unused.pdf")));
    setUpWriter(writer);
    const int perPage = rowsPerPage(writer);
    int rows = 0;
    for (const QString &line : lines)
        rows += fullLayoutRows(line, writer);
    while (rows % perPage != 0) {
        lines << QStringLiteral("pad");
        ++rows;
    }
    QCOMPARE(LogPrintout(lines.join(QStringLiteral("\r\n"))).pageCount(writer), rows / perPage);
    lines << QStringLiteral("one more");
    QCOMPARE(LogPrintout(lines.join(QStringLiteral("\r\n"))).pageCount(writer), rows / perPage + 1);
}

QTEST_MAIN(TestLogPrintout)
#include "tst_logprintout.moc"
