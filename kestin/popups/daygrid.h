// The day cells of the pop-up calendar: the days of one month in seven columns,
// Monday first, the selected day framed, its date as the tip of each day. Tells its
// window of a clicked day and of the arrow keys; the window moves the selection.
#pragma once

#include "kestin/rules/monthgrid.h"

#include <QWidget>

namespace Kestin {

class DayGrid : public QWidget
{
    Q_OBJECT

public:
    explicit DayGrid(QWidget *parent = nullptr);

    void showMonth(const MonthGrid &month);
    const MonthGrid &month() const { return m_month; }
    // Where a cell is drawn, in the grid's pixels: rows and cells keep their height,
    // the seven columns share the grid's width.
    QRect cellRect(int cell) const;
    // The cell at a point of the grid; -1 for none.
    int cellAt(const QPoint &point) const;

signals:
    void dayClicked(int cell);
    // An arrow key asks to move the selection by this many days.
    void moveRequested(int days);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    MonthGrid m_month;
    int m_pressedCell = -1;
};

} // namespace Kestin
