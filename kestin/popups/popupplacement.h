// Where a pop-up window of the input control opens: right under its field, moved left
// when it would leave the screen on the right and opened above the field when it would
// leave it at the bottom, keeping a margin of 90 twips from those edges, and never over
// the field. The screen is the one that shows the field, and its work area (without
// panels) is what counts. The window is placed by its outer frame, title bar included:
// before it shows, by the frame of the field's window; once it shows, by its own.
#pragma once

class QWidget;

namespace Kestin {

// Moves the top-level window popup (by its outer frame) beside field, the widget that
// shows the text, normally the control's inner text field. A window that has not been
// sized yet takes its preferred size first, as showing it would. A window that opens over
// another pop-up's list covers that list's bottom edge by overlapTwips (or keeps that far
// above it).
void PlacePopUp(QWidget *popup, const QWidget *field, int overlapTwips = 0);

} // namespace Kestin
