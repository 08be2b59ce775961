// The pop-up calendar's month grid and selection.
#include "kestin/rules/monthgrid.h"

#include "kestin/rules/datetimetext.h"
#include "kestin/rules/numbertext.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace Kestin {

MonthGrid::MonthGrid()
    : MonthGrid(QDate::currentDate().day(), QDate::currentDate().month(), QDate::currentDate().year())
{
}

MonthGrid::MonthGrid(int day, int month, int year)
    : m_day(day)
    , m_month(std::clamp(month, 1, 12))
    , m_year(std::clamp(year, FirstYear, LastYear))
{
    // Clamped after month and year are set, since the day's range depends on both.
    clampDay();
}

MonthGrid MonthGrid::startingAt(const QString &dateText)
{
    QString date = dateText;
    // A failed or empty date, such as the cleared template ".  .", opens on today. A year outside
    // the range is clamped by the constructor.
    if (!NormDatum(date) || date.isEmpty())
        return MonthGrid();
    // dd.mm.yyyy
    return MonthGrid(date.left(2).toInt(), date.mid(3, 2).toInt(), date.mid(6).toInt());
}

int MonthGrid::daysInMonth() const
{
    return DaysInMonth(m_month, m_year);
}

int MonthGrid::firstCell() const
{
    // dayOfWeek counts Monday 1 to Sunday 7, so a month starting on a Wednesday has its 1st in
    // cell 2.
    return QDate(m_year, m_month, 1).dayOfWeek() - 1;
}

int MonthGrid::dayOfCell(int cell) const
{
    const int day = cell - firstCell() + 1;
    // At most 6 leading cells plus 31 days make 37 cells, so every day has a cell.
    return day >= 1 && day <= daysInMonth() ? day : 0;
}

void MonthGrid::setMonth(int month)
{
    m_month = std::clamp(month, 1, 12);
    clampDay();
}

void MonthGrid::setYear(int year)
{
    m_year = std::clamp(year, FirstYear, LastYear);
    clampDay();
}

void MonthGrid::selectCell(int cell)
{
    if (const int day = dayOfCell(cell))
        m_day = day;
}

bool MonthGrid::moveSelection(int days)
{
    // addDays crosses month and year ends: 31 January plus 1 gives 1 February.
    const QDate moved = QDate(m_year, m_month, m_day).addDays(days);
    if (moved.year() < FirstYear || moved.year() > LastYear)
        return false;
    m_day = moved.day();
    m_month = moved.month();
    m_year = moved.year();
    return true;
}

QString MonthGrid::dateText() const
{
    return ZeroPad(m_day, 2) + u'.' + ZeroPad(m_month, 2) + u'.' + NumText(m_year, true);
}

QString MonthGrid::tipText(int cell) const
{
    const int day = dayOfCell(cell);
    if (day == 0)
        return QString();
    return weekdayName(cell % Columns) + QStringLiteral(", den ") + QString::number(day)
        + QStringLiteral(". ") + monthName(m_month) + u' ' + QString::number(m_year);
}

QString MonthGrid::monthName(int month)
{
    // Gives German names whatever the user's locale.
    return QLocale(QLocale::German, QLocale::Germany).standaloneMonthName(month, QLocale::LongFormat);
}

QString MonthGrid::weekdayName(int column)
{
    static const char *const names[Columns] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                               "Freitag", "Samstag", "Sonntag"};
    // The clamp keeps any column inside the seven names.
    return QString::fromLatin1(names[std::clamp(column, 0, Columns - 1)]);
}

void MonthGrid::clampDay()
{
    // Example: day 31, after switching to April, becomes 30.
    m_day = std::clamp(m_day, 1, daysInMonth());
}

} // namespace Kestin
