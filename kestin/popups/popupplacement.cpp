// Placing the input control's pop-up windows beside their field.
#include "kestin/popups/popupplacement.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Kestin {

namespace {

// The room a pop-up leaves to the right and bottom edges of the screen.
constexpr int ScreenMarginTwips = 90;

} // namespace

void PlacePopUp(QWidget *popup, const QWidget *field, int overlapTwips)
{
    if (!popup->testAttribute(Qt::WA_Resized))
        popup->adjustSize();
    // Created now, the window knows the size of its frame where the platform tells it.
    popup->winId();

    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QScreen *screen = QGuiApplication::screenAt(fieldRect.center());
    if (!screen)
        screen = field->screen();
    const QRect area = screen->availableGeometry();
    const qreal dpiX = screen->logicalDotsPerInchX();
    const qreal dpiY = screen->logicalDotsPerInchY();

    // In twips from the top-left corner of the screen's work area.
    const QSize outer = popup->frameGeometry().size();
    const int screenWidth = pixelsToTwips(area.width(), dpiX);
    const int screenHeight = pixelsToTwips(area.height(), dpiY);
    const int width = pixelsToTwips(outer.width(), dpiX);
    const int height = pixelsToTwips(outer.height(), dpiY);
    int left = pixelsToTwips(fieldRect.left() - area.left(), dpiX);
    int top = pixelsToTwips(fieldRect.bottom() + 1 - area.top(), dpiY) - overlapTwips;
    if (left + width > screenWidth - ScreenMarginTwips)
        left = screenWidth - width - ScreenMarginTwips;
    if (top + height > screenHeight - ScreenMarginTwips)
        top = pixelsToTwips(fieldRect.top() - area.top(), dpiY) - overlapTwips - height;
    // Never beyond the left or top edge, where nothing of the window could be reached.
    left = std::max(left, 0);
    top = std::max(top, 0);

    const QPoint framePosition = area.topLeft() + QPoint(twipsToPixels(left, dpiX), twipsToPixels(top, dpiY));
    popup->move(framePosition);
    // Where the platform learns the frame's size only once the window shows (X11), the
    // point must still be the frame's, or the frame would grow up over the field.
    if (QWindow *window = popup->windowHandle())
        window->setFramePosition(framePosition);
}

} // namespace Kestin
