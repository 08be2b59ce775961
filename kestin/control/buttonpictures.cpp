// The button pictures: a classic button face with our own symbols.
#include "kestin/control/buttonpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>

namespace Kestin {

namespace {

// The symbols' own colours, the same on every desktop scheme, like the icons beside
// them; the three dots and the arrows are drawn in the scheme's button text instead.
const QColor Ink(0x40, 0x40, 0x40);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor CalendarRed(0xC4, 0x30, 0x2B);
const QColor Grey(0x8C, 0x8C, 0x8C);
const QColor CalculatorBody(0xEC, 0xEC, 0xEC);
const QColor DisplayBlue(0x2F, 0x6F, 0x8F);
const QColor EqualsOrange(0xE0, 0x7B, 0x00);

// Draws in logical pixels; rectangles on whole pixels stay sharp at any whole ratio.
struct Canvas
{
    QPainter &p;
    qreal hair; // one screen pixel, in logical pixels
    bool fine;  // room for finer shapes than whole logical pixels give

    void fill(const QRectF &r, const QColor &colour) const { p.fillRect(r, colour); }
    // The outline of r, one screen pixel thin, inside r.
    void outline(const QRectF &r, const QColor &colour) const
    {
        fill(QRectF(r.left(), r.top(), r.width(), hair), colour);
        fill(QRectF(r.left(), r.bottom() - hair, r.width(), hair), colour);
        fill(QRectF(r.left(), r.top(), hair, r.height()), colour);
        fill(QRectF(r.right() - hair, r.top(), hair, r.height()), colour);
    }
};

// A raised face, or a pressed one, in the classic two-line bevel.
void drawFace(const Canvas &c, const QRect &r, bool pressed, const QPalette &palette)
{
    c.fill(r, palette.color(QPalette::Button));
    const QColor outerTopLeft = palette.color(pressed ? QPalette::Shadow : QPalette::Light);
    const QColor innerTopLeft = palette.color(pressed ? QPalette::Dark : QPalette::Midlight);
    const QColor outerBottomRight = palette.color(pressed ? QPalette::Light : QPalette::Shadow);
    const QColor innerBottomRight = palette.color(pressed ? QPalette::Midlight : QPalette::Dark);
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    c.fill(QRect(l, t + h - 1, w, 1), outerBottomRight);
    c.fill(QRect(l + w - 1, t, 1, h), outerBottomRight);
    c.fill(QRect(l + 1, t + h - 2, w - 2, 1), innerBottomRight);
    c.fill(QRect(l + w - 2, t + 1, 1, h - 2), innerBottomRight);
    c.fill(QRect(l, t, w - 1, 1), outerTopLeft);
    c.fill(QRect(l, t, 1, h - 1), outerTopLeft);
    c.fill(QRect(l + 1, t + 1, w - 3, 1), innerTopLeft);
    c.fill(QRect(l + 1, t + 1, 1, h - 3), innerTopLeft);
}

// A calendar sheet with two rings, a red heading and a grid of days, one of them marked.
void drawCalendar(const Canvas &c, QPointF o)
{
    const QRectF sheet(o.x() + 5, o.y() + 4, 12, 11);
    c.fill(sheet, Paper);
    c.fill(QRectF(sheet.left(), sheet.top(), sheet.width(), 3), CalendarRed);
    c.outline(sheet, Ink);
    for (const qreal x : {8.0, 13.0})
        c.fill(QRectF(o.x() + x, o.y() + 3, 1, 2), Ink);
    for (const qreal y : {8.0, 10.0, 12.0}) {
        for (const qreal x : {7.0, 10.0, 13.0}) {
            const bool today = x == 10.0 && y == 10.0;
            c.fill(QRectF(o.x() + x, o.y() + y, 2, 1), today ? CalendarRed : Grey);
        }
    }
}

// A pocket calculator with its display and a block of keys, the last one "=".
void drawCalculator(const Canvas &c, QPointF o)
{
    const QRectF body(o.x() + 6, o.y() + 3, 9, 13);
    c.fill(body, CalculatorBody);
    c.outline(body, Ink);
    c.fill(QRectF(o.x() + 8, o.y() + 5, 5, 2), DisplayBlue);
    for (const qreal y : {9.0, 11.0, 13.0}) {
        for (const qreal x : {8.0, 10.0, 12.0}) {
            const bool equals = x == 12.0 && y == 13.0;
            c.fill(QRectF(o.x() + x, o.y() + y, 1, 1), equals ? EqualsOrange : Ink);
        }
    }
}

// Three dots in a row: more to choose from.
void drawDots(const Canvas &c, QPointF o, const QColor &colour)
{
    for (const qreal x : {6.0, 10.0, 14.0}) {
        const QRectF dot(o.x() + x, o.y() + 10, 2, 2);
        if (c.fine) {
            c.p.save();
            c.p.setRenderHint(QPainter::Antialiasing);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(colour);
            c.p.drawEllipse(dot.adjusted(-0.1, -0.1, 0.1, 0.1));
            c.p.restore();
        } else {
            c.fill(dot, colour);
        }
    }
}

// A small triangle pointing up or down, 5 pixels wide and 3 high, from row top on,
// centred on the column boundary centreX.
void drawArrow(const Canvas &c, qreal centreX, qreal top, bool up, const QColor &colour)
{
    if (c.fine) {
        const qreal tip = up ? top : top + 3;
        const qreal base = up ? top + 3 : top;
        c.p.save();
        c.p.setRenderHint(QPainter::Antialiasing);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(colour);
        c.p.drawPolygon(QPolygonF({{centreX, tip}, {centreX + 2.5, base}, {centreX - 2.5, base}}));
        c.p.restore();
        return;
    }
    for (int row = 0; row < 3; ++row) {
        const qreal halfWidth = row + 0.5;
        const qreal y = up ? top + row : top + 2 - row;
        c.fill(QRectF(centreX - halfWidth, y, 2 * halfWidth, 1), colour);
    }
}

void drawSpinButton(const Canvas &c, int number, int height, const QPalette &palette)
{
    const int split = SpinSplit(height);
    const bool upperPressed = number == 1097;
    const bool lowerPressed = number == 1098;
    drawFace(c, QRect(0, 0, 16, split), upperPressed, palette);
    drawFace(c, QRect(0, split, 16, height - split), lowerPressed, palette);
    const QColor arrow = palette.color(QPalette::ButtonText);
    const qreal upperShift = upperPressed ? 1 : 0;
    const qreal lowerShift = lowerPressed ? 1 : 0;
    drawArrow(c, 7.5 + upperShift, split / 2 - 2 + upperShift, true, arrow);
    drawArrow(c, 7.5 + lowerShift, split + (height - split) / 2 - 1 + lowerShift, false, arrow);
}

} // namespace

QPixmap buttonBitmap(int number, const QPalette &palette, int height, qreal devicePixelRatio)
{
    height = std::max(height, ButtonHeight);
    const bool spin = number >= 1097 && number <= 1099;
    if (!spin && (number < 1000 || number > 1005))
        return {};
    const QSize size(spin ? 16 : 22, height);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const Canvas canvas{painter, 1.0 / devicePixelRatio, devicePixelRatio >= 1.5};
    if (spin) {
        drawSpinButton(canvas, number, height, palette);
        return pixmap;
    }
    const bool pressed = (number - 1000) % 2 == 1;
    drawFace(canvas, QRect(QPoint(0, 0), size), pressed, palette);
    // The symbols are drawn for 19 pixels and centred in a higher button; pressed, they
    // move one pixel down and right, into the button.
    const qreal shift = pressed ? 1 : 0;
    const QPointF origin(shift, (height - ButtonHeight) / 2 + shift);
    switch ((number - 1000) / 2) {
    case 0: drawCalendar(canvas, origin); break;
    case 1: drawCalculator(canvas, origin); break;
    default: drawDots(canvas, origin, palette.color(QPalette::ButtonText)); break;
    }
    return pixmap;
}

} // namespace Kestin
