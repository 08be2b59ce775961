// System colour indexes mapped onto the palette roles that play the same part.
#include "platform/olecolor.h"

namespace {

QColor paletteColorOfIndex(quint32 index, const QPalette &palette)
{
    switch (index) {
    case 0x00: return palette.color(QPalette::Mid);              // scroll bar
    case 0x01: return palette.color(QPalette::Dark);             // desktop
    case 0x02: return palette.color(QPalette::Highlight);        // active caption
    case 0x03: return palette.color(QPalette::Mid);              // inactive caption
    case 0x04: return palette.color(QPalette::Window);           // menu
    case 0x05: return palette.color(QPalette::Base);             // window
    case 0x06: return palette.color(QPalette::Shadow);           // window frame
    case 0x07: return palette.color(QPalette::WindowText);       // menu text
    case 0x08: return palette.color(QPalette::Text);             // window text
    case 0x09: return palette.color(QPalette::HighlightedText);  // caption text
    case 0x0A: return palette.color(QPalette::Window);           // active border
    case 0x0B: return palette.color(QPalette::Window);           // inactive border
    case 0x0C: return palette.color(QPalette::Dark);             // application workspace
    case 0x0D: return palette.color(QPalette::Highlight);        // highlight
    case 0x0E: return palette.color(QPalette::HighlightedText);  // highlighted text
    case 0x0F: return palette.color(QPalette::Button);           // button face
    case 0x10: return palette.color(QPalette::Dark);             // button shadow
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x12: return palette.color(QPalette::ButtonText);       // button text
    case 0x13: return palette.color(QPalette::Disabled, QPalette::WindowText); // inactive caption text
    case 0x14: return palette.color(QPalette::Light);            // button highlight
    case 0x15: return palette.color(QPalette::Shadow);           // 3-D dark shadow
    case 0x16: return palette.color(QPalette::Midlight);         // 3-D light
    case 0x17: return palette.color(QPalette::ToolTipText);      // tooltip text
    case 0x18: return palette.color(QPalette::ToolTipBase);      // tooltip background
    default: return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor colorFromOleColor(quint32 value, const QPalette &palette)
{
    if (value & SystemColor::Flag)
        return paletteColorOfIndex(value & 0xFF, palette);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

quint32 rgbOleColor(quint32 value, const QPalette &palette)
{
    return oleColorOf(colorFromOleColor(value, palette));
}

quint32 oleColorOf(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
