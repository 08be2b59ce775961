// The pop-up calendar that the input control opens beside a date field: one month as
// a grid of days, Monday first, with a month list and a year field. The arrow keys move
// the selected day, on into the next or previous month; Enter or a click on a day hands
// back the date as dd.mm.yyyy, Escape and the close box hand back nothing.
#pragma once

#include "kestin/rules/monthgrid.h"

#include <QDialog>

class QComboBox;

namespace Kestin {

class DayGrid;
class YearBox;

class Calender : public QDialog
{
    Q_OBJECT

public:
    explicit Calender(QWidget *parent = nullptr);

    // Opens on the month of a date text, with its day selected; on today when the text
    // is empty or is no date.
    void InitMain(const QString &date = QString());

    // The chosen date as dd.mm.yyyy; "" when cancelled.
    QString resultText() const { return m_result; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawMonth();
    void monthChosen(int index);
    void moveSelection(int days);
    void chooseCell(int cell);
    void takeDate();

    MonthGrid m_month;
    QComboBox *m_combo1;
    YearBox *m_eingabe;
    DayGrid *m_picture1;
    // The month list was last chosen from with the mouse, so the focus goes on to the days.
    bool m_monthListClicked = false;
    QString m_result;
};

// Shows the calendar beside field, opened on Datum (today when empty). Returns the
// chosen date as dd.mm.yyyy, "" when cancelled. The field is not changed.
QString ShowKalender(QWidget *field, const QString &Datum);

} // namespace Kestin
