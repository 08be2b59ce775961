// The window helpers the splitter's windows share.
#include "partora/windows/windowhelpers.h"

#include "platform/twips.h"
#include "platform/windowclose.h"
#include "platform/windowframe.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void DisableCloseButton(QWidget *window)
{
    RefuseUserClose(window);
}

QPoint WindowPositionTwips(const QWidget &window)
{
    const QPoint corner = window.frameGeometry().topLeft();
    return {pixelsToTwips(corner.x()), pixelsToTwips(corner.y())};
}

QPoint ReachableWindowCorner(const QPoint &corner, const QPoint &fallback)
{
    // Enough of the title bar to take hold of the window with the mouse.
    const QSize grip(100, 20);
    auto reachable = [&grip](const QPoint &point) {
        const QRect titleStart(point, grip);
        const QList<QScreen *> screens = QGuiApplication::screens();
        return std::any_of(screens.begin(), screens.end(), [&titleStart](const QScreen *screen) {
            return screen->availableGeometry().contains(titleStart);
        });
    };
    if (reachable(corner))
        return corner;
    if (reachable(fallback))
        return fallback;
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().topLeft() : fallback;
}

void MoveWindowFrame(QWidget &window, const QPoint &corner)
{
    window.move(corner);
    // A window not yet framed puts its inner corner there, and the frame grows up and
    // left around it: once framed, it moves its frame there.
    PlaceAgainWhenFramed(&window, WindowFrameMargins(window), [&window, corner](const QMargins &) {
        if (window.geometry().topLeft() == corner) {
            window.move(corner);
            return true;
        }
        return window.frameGeometry().topLeft() == corner;
    });
}

bool PrinterAvailable()
{
    return !QPrinterInfo::defaultPrinterName().isEmpty();
}
