// The pictures of the field's button, by their fixed numbers: 1000/1001 calendar,
// 1002/1003 calculator, 1004/1005 phrases (normal/pressed), 22 pixels wide; 1097 spin
// button with the upper half pressed, 1098 the lower half, 1099 both raised, 16 wide.
// They are 19 pixels high, the height of a field in the classic 8-point font; a field
// that a larger font makes higher gets pictures of its own height, so that the button
// fills the field's right edge. The spin button's halves split at SpinSplit(height):
// 10 of 19 pixels.
#pragma once

#include <QPixmap>

namespace Kestin {

constexpr int ButtonHeight = 19;

// The first pixel row of the lower spin half.
constexpr int SpinSplit(int height)
{
    return (height + 1) / 2;
}

// The picture of that number drawn in the palette's button colours; null for an
// unknown number.
QPixmap buttonBitmap(int number, const QPalette &palette, int height = ButtonHeight);

} // namespace Kestin
