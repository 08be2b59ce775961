// Small services the splitter's windows share: windows only their own buttons close,
// a window's position in twips, and whether a printer is set up.
#pragma once

#include <QPoint>

class QWidget;

// Takes the close box and the window manager's close command away from window.
void DisableCloseButton(QWidget *window);

// The top-left corner of window's frame on the screen, in twips: what the main window
// publishes for the secondary windows, which put their own corner there.
QPoint WindowPositionTwips(const QWidget &window);

// A window's corner (of its outer frame, in pixels) where the user can reach it: corner
// when the start of the title bar there lies on a screen, else fallback when that does,
// else the corner of the primary screen's work area. A position stored on a screen that
// is gone so opens the window in view.
QPoint ReachableWindowCorner(const QPoint &corner, const QPoint &fallback);

// Puts the outer frame of the top-level window, title bar included, at corner (pixels),
// also before it is shown, when the window manager has not framed it yet (X11).
void MoveWindowFrame(QWidget &window, const QPoint &corner);

// True when the print system names a default printer.
bool PrinterAvailable();
