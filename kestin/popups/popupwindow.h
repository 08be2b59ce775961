// What the library's small pop-up windows share: a fixed tool window without minimise
// and maximise boxes, kept out of the task bar by its owner, in Tahoma 8.25 (or the
// desktop's font where Tahoma is missing), sized in twips. Where a pop-up opens is the
// caller's: it hands in a function that places the window beside its field.
#pragma once

#include <QSize>

#include <functional>

class QDialog;
class QFont;
class QWidget;

namespace Kestin {

using PlacePopUpFunction = std::function<void(QWidget *popup)>;

// Sets window up as a tool window of that client size in twips (larger when its
// layout needs more room), whose close box cancels it.
void SetUpPopUpWindow(QDialog &window, QSize sizeInTwips);

// Tahoma 8.25 in the family list of font, bold or not.
QFont PopUpFont(const QFont &font, bool bold);

} // namespace Kestin
