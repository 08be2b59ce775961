// The pictures of the field's button, by their fixed numbers: 1000/1001 calendar,
// 1002/1003 calculator, 1004/1005 phrases (normal/pressed), 22 × 19 pixels; 1097 spin
// button with the upper half pressed, 1098 the lower half, 1099 both raised, 16 × 19.
#pragma once

#include <QPixmap>

// The picture of that number drawn in the palette's button colours; null for an
// unknown number.
QPixmap buttonBitmap(int number, const QPalette &palette);
