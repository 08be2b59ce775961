// Colours as the control's properties hold them: 32-bit values 0x00BBGGRR, where a
// value 0x800000nn names the system colour with index nn (0x12 button text, 0x0F
// button face, 0x0A active border, …). The system colours are taken from the
// widget's palette, so that the control follows the desktop's colour scheme.
#pragma once

#include <QColor>
#include <QPalette>

inline constexpr qint32 SystemColorFlag = qint32(0x80000000);

// The colour a value stands for. Bits above the 24 colour bits of a plain RGB value
// (palette flags) are ignored; an unknown system colour index gives the window text colour.
QColor colorFromOleColor(qint32 value, const QPalette &palette);
// The same colour as a plain RGB value 0x00BBGGRR.
qint32 rgbOleColor(qint32 value, const QPalette &palette);
