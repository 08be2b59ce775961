// The pictures of the phrase list's toolbar: for every button a normal, a hover, a
// pressed and a disabled picture. The small buttons at the top are flat until the
// pointer is over them; the two wide ones at the bottom are push buttons whose meaning
// is in the picture (a check mark with "OK", a cross with "Abbrechen"). Frames come
// from the widget's style, so the toolbar looks like the rest of the desktop; the
// symbols are drawn as shapes at the device pixel ratio asked for, so they are sharp
// on high-density screens too.
#pragma once

#include <QPixmap>

class QWidget;

namespace Kestin {

// The buttons by their place in the toolbar.
enum class ToolbarButton {
    Add = 0,    // "Neuer Eintrag"
    Change = 1, // "Eintrag bearbeiten"
    Delete = 2, // "Eintrag löschen"
    Close = 3,  // "Schließen"
    Take = 4,   // takes the selected phrase
    Cancel = 5, // closes without choosing
};

enum class PictureState { Normal, Hover, Pressed, Disabled };

// Whether the button is one of the wide ones that carry a caption in their picture.
bool IsWideToolbarButton(ToolbarButton button);

// The narrowest a wide button can be so that its symbol and caption fit in the font of
// widget with room around them; 0 for the small buttons.
int ToolbarPictureMinimumWidth(ToolbarButton button, const QWidget &widget);

// The picture of button in state, size pixels large at devicePixelRatio, in the style,
// palette and font of widget.
QPixmap ToolbarPicture(ToolbarButton button, PictureState state, QSize size, qreal devicePixelRatio,
                       const QWidget &widget);

} // namespace Kestin
