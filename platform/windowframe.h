// The frame a window manager draws around a top-level window (title bar and borders).
// Where the platform learns it only once the window is shown and framed (X11, from the
// window manager's _NET_FRAME_EXTENTS), a window placed by its outer corner or size
// before it shows is placed again as soon as its real frame is known: that comes with
// the window's first moves, before the user can take it in.
#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// The frame around window as the platform knows it now; none while it is not known.
QMargins WindowFrameMargins(const QWidget &window);

// Once window shows with its real frame, calls place(frame) on each of its moves while
// that returns false (the window has not settled where it belongs yet), for a few
// seconds at most; not at all when the real frame is the expected one that the window was placed
// by, or for a window that is shown already.
void PlaceAgainWhenFramed(QWidget *window, const QMargins &expected, std::function<bool(const QMargins &)> place);
