// The calendar's month grid without its window: where the 1st falls, Monday first,
// the days of a month in leap and other years, the selection kept within the month and
// the years offered, moves across months and years, and the German tip texts.
#include "kestin/rules/datetimetext.h"
#include "kestin/rules/monthgrid.h"

#include <QDate>
#include <QTest>

using Kestin::CurrentYear;
using Kestin::MonthGrid;
using Kestin::TodayText;

class TestMonthGrid : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfAMonth_data();
    void layoutOfAMonth();
    void selectionStaysInTheMonth();
    void selectingCells();
    void moves_data();
    void moves();
    void startDate_data();
    void startDate();
    void tipText();
};

void TestMonthGrid::layoutOfAMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("days");
    // firstCell is the column of the 1st, counted from 0 with Monday first. A month starting on
    // Monday begins at cell 0, and one starting on Sunday at cell 6.
    QTest::newRow("starts on a Monday") << 1 << 2001 << 0 << 31;
    QTest::newRow("starts on a Thursday") << 3 << 2001 << 3 << 31;
    // 6 + 31 puts the 31st in cell 36, the furthest any month can reach.
    QTest::newRow("starts on a Sunday, uses the last cell") << 10 << 2000 << 6 << 31;
    QTest::newRow("leap year") << 2 << 2024 << 3 << 29;
    // 2000 divides by 400, so it keeps its leap day; 1900 divides by 100 but not by 400, so it has
    // none.
    QTest::newRow("leap year of a four hundred") << 2 << 2000 << 1 << 29;
    QTest::newRow("no leap year of a hundred") << 2 << 1900 << 3 << 28;
    QTest::newRow("first year offered") << 1 << 1799 << 1 << 31;
}

void TestMonthGrid::layoutOfAMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, firstCell);
    QFETCH(int, days);
    const MonthGrid grid(1, month, year);
    QCOMPARE(grid.firstCell(), firstCell);
    QCOMPARE(grid.daysInMonth(), days);
    // dayOfCell gives 0 for cells outside the month, including cell -1 when the month starts at
    // cell 0.
    QCOMPARE(grid.dayOfCell(firstCell - 1), 0);
    QCOMPARE(grid.dayOfCell(firstCell), 1);
    QCOMPARE(grid.dayOfCell(firstCell + days - 1), days);
    QCOMPARE(grid.dayOfCell(firstCell + days), 0);
    // The grid must hold every month laid out here.
    QVERIFY(firstCell + days <= MonthGrid::CellCount);
}

void TestMonthGrid::selectionStaysInTheMonth()
{
    MonthGrid grid(31, 1, 2024);
    // 2024 is a leap year, so the 31st shrinks to the 29th; in 2023 it shrinks further, to the
    // 28th.
    grid.setMonth(2);
    QCOMPARE(grid.dateText(), QStringLiteral("29.02.2024"));
    grid.setYear(2023);
    QCOMPARE(grid.dateText(), QStringLiteral("28.02.2023"));
    // Years outside the range are clamped, not refused.
    grid.setYear(1650);
    QCOMPARE(grid.year(), MonthGrid::FirstYear);
    grid.setYear(2150);
    QCOMPARE(grid.year(), MonthGrid::LastYear);
    // The constructor clamps the day as well: April has 30 days.
    QCOMPARE(MonthGrid(32, 4, 2001).dateText(), QStringLiteral("30.04.2001"));
}

void TestMonthGrid::selectingCells()
{
    MonthGrid grid(15, 3, 2001);
    // March 2001 starts at cell 3, so cell 7 holds the 5th. Cells before 3 and after 33 hold no
    // day and leave the selection as it was.
    grid.selectCell(7);
    QCOMPARE(grid.selectedDay(), 5);
    QCOMPARE(grid.selectedCell(), 7);
    grid.selectCell(2); // before the 1st
    QCOMPARE(grid.selectedDay(), 5);
    grid.selectCell(36); // after the 31st
    QCOMPARE(grid.selectedDay(), 5);
}

void TestMonthGrid::moves_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("selected");
    QTest::newRow("within the month") << "05.03.2001" << 7 << "12.03.2001";
    QTest::newRow("into the next month") << "31.01.2001" << 1 << "01.02.2001";
    QTest::newRow("into the previous month") << "01.03.2001" << -1 << "28.02.2001";
    QTest::newRow("into the next year") << "31.12.2001" << 1 << "01.01.2002";
    QTest::newRow("a week into the previous year") << "03.01.2000" << -7 << "27.12.1999";
    QTest::newRow("onto a leap day") << "22.02.2024" << 7 << "29.02.2024";
    QTest::newRow("over a missing leap day") << "28.02.2023" << 1 << "01.03.2023";
    // Both range rows expect the start back, since 01.01.2100 and 27.12.1798 lie outside the years
    // offered.
    QTest::newRow("beyond the last year") << "31.12.2099" << 1 << "31.12.2099";
    QTest::newRow("before the first year") << "03.01.1799" << -7 << "03.01.1799";
}

void TestMonthGrid::moves()
{
    QFETCH(QString, start);
    QFETCH(int, days);
    QFETCH(QString, selected);
    MonthGrid grid = MonthGrid::startingAt(start);
    // moveSelection reports whether the date changed; that is false only where the move would
    // leave the years offered.
    QCOMPARE(grid.moveSelection(days), start != selected);
    QCOMPARE(grid.dateText(), selected);
}

void TestMonthGrid::startDate_data()
{
    const QString today = TodayText();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a date") << "05.03.2001" << "05.03.2001";
    // The year 1 is placed in the current century: CurrentYear() / 100 * 100 drops the last two
    // digits, so 2037 would give 2001.
    QTest::newRow("short date") << "5.3.1" << QStringLiteral("05.03.%1").arg(CurrentYear() / 100 * 100 + 1);
    QTest::newRow("two-digit year as the field reads it") << "1.1.99" << "01.01.1999";
    // Eight digits are read as day, month and a four-digit year.
    QTest::newRow("digits only") << "24122024" << "24.12.2024";
    QTest::newRow("empty") << "" << today;
    QTest::newRow("empty date template") << " .  . " << today;
    QTest::newRow("no such day") << "32.01.2001" << today;
    // 2001 has no 29th of February, so the text counts as no date and today is used.
    QTest::newRow("no leap day that year") << "29.02.2001" << today;
    QTest::newRow("not a date") << "morgen" << today;
    // A real date before the first year keeps its day and month and only has its year raised to
    // 1799, unlike text that is no date at all.
    QTest::newRow("year before those offered") << "14.07.1789" << "14.07.1799";
}

void TestMonthGrid::startDate()
{
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QCOMPARE(MonthGrid::startingAt(text).dateText(), selected);
}

void TestMonthGrid::tipText()
{
    const MonthGrid grid(1, 3, 2001);
    QCOMPARE(grid.tipText(7), QStringLiteral("Montag, den 5. März 2001"));
    // Cell 33 holds the 31st because March 2001 starts at cell 3. Cell 34 lies past the month's
    // end and gives an empty tip.
    QCOMPARE(grid.tipText(33), QStringLiteral("Samstag, den 31. März 2001"));
    QCOMPARE(grid.tipText(34), QString());
    // monthName counts months from 1.
    QCOMPARE(MonthGrid::monthName(12), QStringLiteral("Dezember"));
}

// No QApplication is created, so MonthGrid is tested as plain data, without widgets.
QTEST_APPLESS_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
