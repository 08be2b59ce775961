// Colours as the control's hosts store them: 32-bit values 0x00BBGGRR, where values
// 0x800000nn name a colour of the desktop scheme (nn is the classic system colour
// number). System colours are looked up in the palette, so they follow the scheme.
#pragma once

#include <QColor>
#include <QPalette>

namespace OleColor {
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 WindowText = 0x80000008;
constexpr quint32 ButtonShadow = 0x80000010;
constexpr quint32 Highlight3D = 0x80000014;
constexpr quint32 DarkShadow3D = 0x80000015;
constexpr quint32 Light3D = 0x80000016;
}

QColor colorFromOle(quint32 oleColor, const QPalette &palette);
