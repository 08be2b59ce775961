// Host colours to Qt colours.
#include "kestin/control/olecolor.h"

namespace {

QPalette::ColorRole systemColorRole(quint32 index)
{
    switch (index) {
    case 5: return QPalette::Base;          // window
    case 8: return QPalette::Text;          // window text
    case 4: case 12: case 15: return QPalette::Button; // menu, workspace, button face
    case 7: case 18: return QPalette::ButtonText; // menu text, button text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;         // button shadow
    case 17: return QPalette::PlaceholderText; // grey text
    case 6: case 21: return QPalette::Shadow; // window frame, 3-D dark shadow
    case 20: return QPalette::Light;        // 3-D highlight
    case 22: return QPalette::Midlight;     // 3-D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}

} // namespace

QColor colorFromOle(quint32 oleColor, const QPalette &palette)
{
    if (oleColor & 0x80000000u)
        return palette.color(systemColorRole(oleColor & 0xFFu));
    return QColor(oleColor & 0xFF, (oleColor >> 8) & 0xFF, (oleColor >> 16) & 0xFF);
}
