// One month of the pop-up calendar as a grid of 37 day cells, Monday first: cell
// index = 7 × week row + column. Holds the selected day and moves it, across months
// and years when the move leaves the month, within the years the calendar offers.
#pragma once

#include <QString>

namespace Kestin {

class MonthGrid
{
public:
    static constexpr int CellCount = 37;
    static constexpr int Columns = 7;
    static constexpr int FirstYear = 1799;
    static constexpr int LastYear = 2099;

    // Today's month with today selected.
    MonthGrid();
    // The day, month and year, the year kept within FirstYear to LastYear and the day
    // within the month.
    MonthGrid(int day, int month, int year);
    // The month a date text opens on: the date when the input control reads it as
    // one, otherwise today (also for an empty text or the empty date template).
    static MonthGrid startingAt(const QString &dateText);

    int selectedDay() const { return m_day; }
    int month() const { return m_month; }
    int year() const { return m_year; }
    int daysInMonth() const;
    // The cell of the 1st: the weekday of the 1st, Monday 0 to Sunday 6.
    int firstCell() const;
    int selectedCell() const { return firstCell() + m_day - 1; }
    // The day a cell shows; 0 for the cells before the 1st and after the last day.
    int dayOfCell(int cell) const;

    // Another month or year keeps the selected day, or the month's last day when it
    // is shorter.
    void setMonth(int month);
    void setYear(int year);
    // Selects the day of a cell that shows one; other cells change nothing.
    void selectCell(int cell);
    // Moves the selection by a number of days; false, with nothing changed, when that
    // leaves the years the calendar offers.
    bool moveSelection(int days);

    // The selected date as dd.mm.yyyy.
    QString dateText() const;
    // "Montag, den 5. März 2001" for the cell of 5 March 2001; "" for a cell without day.
    QString tipText(int cell) const;

    // German names: month 1 "Januar"; column 0 "Montag", 6 "Sonntag".
    static QString monthName(int month);
    static QString weekdayName(int column);

private:
    void clampDay();

    int m_day;
    int m_month;
    int m_year;
};

} // namespace Kestin
