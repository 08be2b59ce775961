// The calendar's day cells.
#include "kestin/popups/daygrid.h"

#include "kestin/popups/daygridaccessible.h"
#include "platform/twips.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace Kestin {

namespace {

// In twips: the distance from one row to the next, the room between two cells and the
// height of a cell.
constexpr int RowStep = 315;
constexpr int CellGap = 90;
constexpr int CellHeight = 255;

} // namespace

DayGrid::DayGrid(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    InstallDayGridAccessibility();
}

void DayGrid::showMonth(const MonthGrid &month)
{
    m_month = month;
    update();
}

QRect DayGrid::cellRect(int cell) const
{
    // The gap is added to the width before it is split so that seven cells and six gaps fill the
    // width exactly. With a width of 300 px and a gap of 6 px, the step is 306 / 7 ≈ 43.71. Column
    // 0 runs from 0 to round(43.71) − 6 = 38, and column 6 runs from round(262.3) = 262 to
    // round(306) − 6 = 300.
    const int gap = twipsToPixels(CellGap);
    const qreal columnStep = qreal(width() + gap) / MonthGrid::Columns;
    const int column = cell % MonthGrid::Columns;
    const int left = qRound(column * columnStep);
    const int right = qRound((column + 1) * columnStep) - gap;
    // Only the columns stretch; each row's top is its row number times RowStep, and every cell is
    // CellHeight tall, so the rows ignore the grid's height.
    return {left, twipsToPixels(RowStep * (cell / MonthGrid::Columns)), right - left,
            twipsToPixels(CellHeight)};
}

int DayGrid::cellAt(const QPoint &point) const
{
    // A point in a gap between cells, or below the last row, matches no cell and gives −1.
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        if (cellRect(cell).contains(point))
            return cell;
    }
    return -1;
}

bool DayGrid::event(QEvent *event)
{
    // Tool tips are answered here for each cell: a blank cell or a gap hides any tip. Returning
    // true even then keeps QWidget from showing a tip of its own. Passing cellRect makes Qt drop
    // the tip once the pointer leaves that cell.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int cell = cellAt(help->pos());
        const QString tip = cell >= 0 ? m_month.tipText(cell) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, cellRect(cell));
        }
        return true;
    }
    return QWidget::event(event);
}

void DayGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        const int day = m_month.dayOfCell(cell);
        // Day 0 marks a cell outside the month, which stays blank and unframed.
        if (day == 0)
            continue;
        const QRect rect = cellRect(cell);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect, Qt::AlignCenter, QString::number(day));
        if (cell == m_month.selectedCell()) {
            // The frame shows in the highlight colour while the arrow keys act on it.
            painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::WindowText));
            // Shrinking the rectangle by one pixel keeps the frame's right and bottom lines inside
            // the cell.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void DayGrid::mousePressEvent(QMouseEvent *event)
{
    // Only a left press records a cell; any other button stores −1, so its release can never count
    // as a click.
    m_pressedCell = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : -1;
}

void DayGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const int cell = cellAt(event->position().toPoint());
    // A click needs the left button pressed and released on the same cell, so dragging from one
    // day to another chooses nothing.
    const bool clicked = event->button() == Qt::LeftButton && cell >= 0 && cell == m_pressedCell;
    m_pressedCell = -1;
    if (clicked && m_month.dayOfCell(cell) != 0)
        emit dayClicked(cell);
}

void DayGrid::keyPressEvent(QKeyEvent *event)
{
    int days = 0;
    switch (event->key()) {
    // Up and Down move by one row of seven days. The grid never moves the selection itself; it
    // only emits moveRequested.
    case Qt::Key_Up: days = -MonthGrid::Columns; break;
    case Qt::Key_Down: days = MonthGrid::Columns; break;
    case Qt::Key_Left: days = -1; break;
    case Qt::Key_Right: days = 1; break;
    default:
        // Any other key goes to QWidget, which leaves it to the calendar window, so Enter and
        // Escape still reach the dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    emit moveRequested(days);
}

void DayGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A repaint switches the selected frame between the highlight and text colours.
    update();
}

void DayGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace Kestin
