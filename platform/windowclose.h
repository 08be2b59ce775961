// Windows that only their own buttons may close: no close box in the title bar, and a
// close request from the window manager (or the keyboard shortcut it offers) is refused.
// The program still closes such a window itself with QWidget::close() or by deleting it.
#pragma once

class QWidget;

void RefuseUserClose(QWidget *window);
