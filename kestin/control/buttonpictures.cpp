// The button pictures, drawn as classic raised or pressed buttons with a small glyph.
#include "kestin/control/buttonpictures.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace Kestin {

namespace {

// A raised (or pressed) button face in rect, in the 3-D colours of the palette.
void drawFace(QPainter &p, const QRect &r, bool pressed, const QPalette &palette)
{
    p.fillRect(r, palette.color(QPalette::Button));
    const QColor topLeft = palette.color(pressed ? QPalette::Shadow : QPalette::Light);
    const QColor bottomRight = palette.color(pressed ? QPalette::Light : QPalette::Shadow);
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette.color(QPalette::Dark));
    if (!pressed) {
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

void drawCalendar(QPainter &p, QPoint o, const QPalette &palette)
{
    const QRect sheet(o.x() + 6, o.y() + 4, 10, 10);
    p.fillRect(sheet, palette.color(QPalette::Base));
    p.setPen(palette.color(QPalette::ButtonText));
    p.drawRect(sheet);
    p.fillRect(QRect(sheet.left(), sheet.top(), 11, 3), QColor(0x80, 0, 0));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawPoint(sheet.left() + 2 + col * 3, sheet.top() + 5 + row * 3);
}

void drawCalculator(QPainter &p, QPoint o, const QPalette &palette)
{
    const QRect body(o.x() + 7, o.y() + 3, 8, 12);
    p.setPen(palette.color(QPalette::ButtonText));
    p.drawRect(body);
    p.fillRect(QRect(body.left() + 2, body.top() + 2, 5, 2), palette.color(QPalette::ButtonText));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawPoint(body.left() + 2 + col * 3, body.top() + 6 + row * 2);
}

void drawDots(QPainter &p, QPoint o, const QPalette &palette)
{
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRect(o.x() + 6 + i * 4, o.y() + 11, 2, 2), palette.color(QPalette::ButtonText));
}

// A small filled triangle pointing up or down with its tip at (x, y).
void drawArrow(QPainter &p, int x, int y, bool up, const QColor &colour)
{
    p.setPen(colour);
    for (int row = 0; row < 3; ++row) {
        const int line = up ? y + row : y - row;
        p.drawLine(x - row, line, x + row, line);
    }
}

} // namespace

QPixmap buttonBitmap(int number, const QPalette &palette, int height)
{
    height = std::max(height, ButtonHeight);
    const bool spin = number >= 1097 && number <= 1099;
    const bool known = spin || (number >= 1000 && number <= 1005);
    if (!known)
        return {};
    QPixmap pixmap(spin ? 16 : 22, height);
    QPainter p(&pixmap);
    if (spin) {
        const int split = SpinSplit(height);
        drawFace(p, QRect(0, 0, 16, split), number == 1097, palette);
        drawFace(p, QRect(0, split, 16, height - split), number == 1098, palette);
        drawArrow(p, 7, split / 2 - 1, true, palette.color(QPalette::ButtonText));
        drawArrow(p, 7, split + (height - split) / 2 + 1, false, palette.color(QPalette::ButtonText));
        return pixmap;
    }
    const bool pressed = (number - 1000) % 2 == 1;
    drawFace(p, pixmap.rect().adjusted(0, 0, -1, -1), pressed, palette);
    // Glyphs are drawn for 19 pixels and centred in a higher button.
    const QPoint offset = QPoint(0, (height - ButtonHeight) / 2) + (pressed ? QPoint(1, 1) : QPoint(0, 0));
    switch ((number - 1000) / 2) {
    case 0: drawCalendar(p, offset, palette); break;
    case 1: drawCalculator(p, offset, palette); break;
    default: drawDots(p, offset, palette); break;
    }
    return pixmap;
}

} // namespace Kestin
