// The pictures of the field's button, by their fixed numbers: 1000/1001 calendar,
// 1002/1003 calculator, 1004/1005 phrases (three dots), normal/pressed, 22 pixels wide;
// 1097 spin button with the upper half pressed, 1098 the lower half, 1099 both raised,
// 16 pixels wide. They are 19 pixels high, the height of a field in the classic 8-point
// font; a field that a larger font makes higher gets pictures of its own height, so that
// the button fills the field's right edge. Each picture is drawn anew for the pixel
// ratio of the screen it shows on: a raised or pressed button face in the palette's 3-D
// colours with its symbol, whose outlines stay one screen pixel thin at any ratio.
#pragma once

#include "kestin/rules/buttonrules.h"

#include <QPixmap>

class QPalette;

namespace Kestin {

// The picture of that number, height pixels high (at least ButtonHeight) at
// devicePixelRatio; null for an unknown number.
QPixmap buttonBitmap(int number, const QPalette &palette, int height = ButtonHeight,
                     qreal devicePixelRatio = 1.0);

} // namespace Kestin
