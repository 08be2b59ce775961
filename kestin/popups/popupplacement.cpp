// Placing the input control's pop-up windows beside their field.
#include "kestin/popups/popupplacement.h"

#include "platform/twips.h"
#include "platform/windowframe.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Kestin {

namespace {

// The room a pop-up leaves to the right and bottom edges of the screen.
constexpr int ScreenMarginTwips = 90;

// The frame the window manager will draw around popup. Where the platform tells it only
// once a window shows (X11), the frame of the field's own window, shown already and
// framed by the same window manager, stands in for it.
QMargins expectedFrame(const QWidget *popup, const QWidget *field)
{
    const QMargins own = WindowFrameMargins(*popup);
    if (!own.isNull() || popup->isVisible())
        return own;
    return WindowFrameMargins(*field->window());
}

QRect fieldOnScreen(const QWidget *field)
{
    return {field->mapToGlobal(QPoint(0, 0)), field->size()};
}

// The screen that shows the field.
const QScreen &screenOf(const QWidget *field)
{
    const QScreen *screen = QGuiApplication::screenAt(fieldOnScreen(field).center());
    return screen ? *screen : *field->screen();
}

// Where the frame of a pop-up of outer size goes beside fieldRect on the work area:
// below the field; above it where the screen ends first; where neither has room, on
// the side with more, but never over the field. It keeps the margin from the right and
// bottom edges and never leaves the left edge.
QPoint framePosition(const QRect &fieldRect, QSize outer, const QScreen &screen, int overlapTwips)
{
    const QRect area = screen.availableGeometry();
    const int marginX = twipsToPixels(ScreenMarginTwips, screen.logicalDotsPerInchX());
    const int marginY = twipsToPixels(ScreenMarginTwips, screen.logicalDotsPerInchY());
    const int overlap = twipsToPixels(overlapTwips, screen.logicalDotsPerInchY());

    int left = fieldRect.left();
    if (left + outer.width() > area.right() + 1 - marginX)
        left = area.right() + 1 - marginX - outer.width();
    left = std::max(left, area.left());

    const int below = fieldRect.bottom() + 1 - overlap;
    const int above = fieldRect.top() + overlap - outer.height();
    const int roomBelow = area.bottom() + 1 - marginY - below;
    const int roomAbove = fieldRect.top() + overlap - area.top();
    int top = below;
    if (outer.height() > roomBelow)
        top = outer.height() <= roomAbove || roomAbove > roomBelow ? above : below;
    return {left, top};
}

void moveFrame(QWidget *popup, const QPoint &position)
{
    popup->move(position);
    // Where the platform learns the frame's size only once the window shows (X11), the
    // point must still be the frame's, or the frame would grow up over the field.
    if (QWindow *window = popup->windowHandle())
        window->setFramePosition(position);
}

} // namespace

void PlacePopUp(QWidget *popup, const QWidget *field, int overlapTwips)
{
    if (!popup->testAttribute(Qt::WA_Resized))
        popup->adjustSize();
    // Created now, the window knows the size of its frame where the platform tells it.
    popup->winId();
    const QMargins frame = expectedFrame(popup, field);
    moveFrame(popup, framePosition(fieldOnScreen(field), popup->size().grownBy(frame), screenOf(field), overlapTwips));
    PlaceAgainWhenFramed(popup, frame, [popup, field, overlapTwips](const QMargins &real) {
        moveFrame(popup, framePosition(fieldOnScreen(field), popup->size().grownBy(real), screenOf(field), overlapTwips));
        return true;
    });
}

} // namespace Kestin
