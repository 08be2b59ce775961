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

// True when the print system names a default printer.
bool PrinterAvailable();
