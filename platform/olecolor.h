// Colours as the controls' hosts store them: 32-bit values 0x00BBGGRR, where a value
// 0x800000nn names the classic system colour with index nn. System colours are taken
// from a widget's palette, so that the controls follow the desktop's colour scheme.
#pragma once

#include <QColor>
#include <QPalette>

namespace SystemColor {
inline constexpr quint32 Flag = 0x80000000u;
inline constexpr quint32 WindowBackground = 0x80000005u;
inline constexpr quint32 WindowFrame = 0x80000006u;
inline constexpr quint32 WindowText = 0x80000008u;
inline constexpr quint32 ActiveBorder = 0x8000000Au;
inline constexpr quint32 ButtonFace = 0x8000000Fu;
inline constexpr quint32 ButtonShadow = 0x80000010u;
inline constexpr quint32 ButtonText = 0x80000012u;
inline constexpr quint32 Highlight3D = 0x80000014u;
inline constexpr quint32 DarkShadow3D = 0x80000015u;
inline constexpr quint32 Light3D = 0x80000016u;
} // namespace SystemColor

// The colour a value stands for. Bits above the 24 colour bits of a plain RGB value
// are ignored; an unknown system colour index gives the window text colour.
QColor colorFromOleColor(quint32 value, const QPalette &palette);
// The same colour as a plain RGB value 0x00BBGGRR.
quint32 rgbOleColor(quint32 value, const QPalette &palette);
// A colour as the plain RGB value 0x00BBGGRR that hosts store.
quint32 oleColorOf(const QColor &color);
