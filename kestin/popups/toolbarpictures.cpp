// The toolbar pictures: style frames and our own symbols.
#include "kestin/popups/toolbarpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QWidget>

namespace Kestin {

namespace {

constexpr int SymbolSize = 16; // the symbols are drawn on a 16 × 16 grid
constexpr int CaptionGap = 4;  // between symbol and caption

QPen outline(const QColor &colour, qreal width = 1.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor Ink(0x40, 0x40, 0x40);

// A sheet of paper with a folded corner, three lines of text and a green plus.
void drawAdd(QPainter &p)
{
    QPainterPath sheet;
    sheet.moveTo(2.5, 1.5);
    sheet.lineTo(8.5, 1.5);
    sheet.lineTo(11.5, 4.5);
    sheet.lineTo(11.5, 14.5);
    sheet.lineTo(2.5, 14.5);
    sheet.closeSubpath();
    p.setPen(outline(Ink));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({{8.5, 1.5}, {8.5, 4.5}, {11.5, 4.5}}));
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1.0));
    for (const qreal y : {6.5, 8.5, 10.5})
        p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
    // The plus, on a white ring so that it stands out from the sheet's edge.
    const QPointF centre(11.5, 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 4.5, 4.5);
    p.setBrush(QColor(0x2E, 0x8B, 0x3A));
    p.drawRect(QRectF(centre.x() - 3.5, centre.y() - 1, 7, 2));
    p.drawRect(QRectF(centre.x() - 1, centre.y() - 3.5, 2, 7));
}

// A pencil lying from the lower left to the upper right.
void drawChange(QPainter &p)
{
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.translate(-8, -8);
    const qreal top = 6, bottom = 10;
    p.setPen(outline(Ink, 0.9));
    p.setBrush(QColor(0xE8, 0xC8, 0x98)); // bare wood
    p.drawPolygon(QPolygonF({{0.5, 8}, {4, top}, {4, bottom}}));
    p.setBrush(QColor(0xF2, 0xB8, 0x1E)); // painted body
    p.drawRect(QRectF(4, top, 8, bottom - top));
    p.setBrush(QColor(0xB0, 0xB0, 0xB0)); // ferrule
    p.drawRect(QRectF(12, top, 1.5, bottom - top));
    p.setBrush(QColor(0xE0, 0x80, 0x88)); // eraser
    p.drawRoundedRect(QRectF(13.5, top, 2, bottom - top), 0.8, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink); // lead
    p.drawPolygon(QPolygonF({{0.5, 8}, {1.9, 7.2}, {1.9, 8.8}}));
    p.restore();
}

// A waste bin with a lid.
void drawDelete(QPainter &p)
{
    p.setPen(outline(Ink));
    p.setBrush(QColor(0xD4, 0xD8, 0xDC));
    p.drawPolygon(QPolygonF({{3.5, 5.5}, {12.5, 5.5}, {11.5, 14.5}, {4.5, 14.5}}));
    p.drawRect(QRectF(2.5, 3.5, 11, 2));
    p.drawRect(QRectF(6.5, 1.5, 3, 2));
    p.setPen(QPen(QColor(0x80, 0x88, 0x90), 1.0));
    for (const qreal x : {6.0, 8.0, 10.0})
        p.drawLine(QPointF(x, 7.5), QPointF(x, 12.5));
}

// An open door with an arrow leading out.
void drawClose(QPainter &p)
{
    p.setPen(outline(Ink));
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawRect(QRectF(2.5, 1.5, 8, 13)); // the door frame
    p.setBrush(QColor(0xA8, 0x62, 0x2E));
    p.drawPolygon(QPolygonF({{2.5, 1.5}, {7.5, 3.5}, {7.5, 15.5}, {2.5, 14.5}})); // the door
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xC0, 0x40));
    p.drawEllipse(QPointF(6.3, 9), 0.8, 0.8);
    p.setPen(outline(QColor(0x1F, 0x6F, 0xC0), 1.6));
    p.drawLine(QPointF(9, 8), QPointF(14.5, 8));
    p.drawPolyline(QPolygonF({{12.5, 5.8}, {14.8, 8}, {12.5, 10.2}}));
}

void drawTake(QPainter &p)
{
    p.setPen(outline(QColor(0x2E, 0x8B, 0x3A), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4.5}}));
}

void drawCancel(QPainter &p)
{
    p.setPen(outline(QColor(0xC6, 0x28, 0x28), 2.2));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

// The symbol of button in full colour, at the pixel ratio of the picture.
QPixmap symbol(ToolbarButton button, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(SymbolSize, SymbolSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (button) {
    case ToolbarButton::Add: drawAdd(p); break;
    case ToolbarButton::Change: drawChange(p); break;
    case ToolbarButton::Delete: drawDelete(p); break;
    case ToolbarButton::Close: drawClose(p); break;
    case ToolbarButton::Take: drawTake(p); break;
    case ToolbarButton::Cancel: drawCancel(p); break;
    }
    return pixmap;
}

QString caption(ToolbarButton button)
{
    return button == ToolbarButton::Take ? QStringLiteral("OK") : QStringLiteral("Abbrechen");
}

QStyle::State styleState(PictureState state)
{
    switch (state) {
    case PictureState::Normal: return QStyle::State_Enabled | QStyle::State_Raised;
    case PictureState::Hover: return QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_MouseOver;
    case PictureState::Pressed: return QStyle::State_Enabled | QStyle::State_Sunken;
    case PictureState::Disabled: return QStyle::State_Raised;
    }
    return QStyle::State_None;
}

// The widget's colours for a picture of state, whatever state the widget is in now.
QPalette paletteFor(PictureState state, const QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setCurrentColorGroup(state == PictureState::Disabled ? QPalette::Disabled : QPalette::Active);
    return palette;
}

// The frame: a push button for the wide buttons; for the small ones a tool button
// frame that shows only under the pointer and while pressed.
void drawFrame(QPainter &p, bool wide, PictureState state, const QRect &rect, const QWidget &widget)
{
    if (wide) {
        QStyleOptionButton option;
        option.initFrom(&widget);
        option.palette = paletteFor(state, widget);
        option.rect = rect;
        option.state = styleState(state);
        widget.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, &widget);
        if (state == PictureState::Hover) {
            // Styles that draw push buttons alike under the pointer still get a hover
            // picture: a rim in the selection colour.
            QColor rim = option.palette.color(QPalette::Highlight);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(rim, 1.0));
            rim.setAlpha(24);
            p.setBrush(rim);
            p.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
            p.restore();
        }
    } else if (state == PictureState::Hover || state == PictureState::Pressed) {
        QStyleOptionToolButton option;
        option.initFrom(&widget);
        option.palette = paletteFor(state, widget);
        option.rect = rect;
        option.state = styleState(state) | QStyle::State_AutoRaise;
        widget.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, &widget);
    }
}

} // namespace

bool IsWideToolbarButton(ToolbarButton button)
{
    return button == ToolbarButton::Take || button == ToolbarButton::Cancel;
}

int ToolbarPictureMinimumWidth(ToolbarButton button, const QWidget &widget)
{
    if (!IsWideToolbarButton(button))
        return 0;
    const int padding = 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
    return SymbolSize + CaptionGap + widget.fontMetrics().horizontalAdvance(caption(button)) + padding;
}

QPixmap ToolbarPicture(ToolbarButton button, PictureState state, QSize size, qreal devicePixelRatio,
                       const QWidget &widget)
{
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QRect rect(QPoint(0, 0), size);
    const bool wide = IsWideToolbarButton(button);
    drawFrame(p, wide, state, rect, widget);

    QPixmap glyph = symbol(button, devicePixelRatio);
    if (state == PictureState::Disabled) {
        QStyleOption option;
        option.initFrom(&widget);
        glyph = widget.style()->generatedIconPixmap(QIcon::Disabled, glyph, &option);
    }
    // A pressed button shows its symbol pushed in where the style moves its contents,
    // and always for the small flat buttons, whose frame alone says little.
    const QStyle *style = widget.style();
    const QPoint shift = state != PictureState::Pressed ? QPoint()
                         : wide ? QPoint(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, &widget),
                                         style->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, &widget))
                                : QPoint(1, 1);

    if (!wide) {
        p.drawPixmap(QPoint((size.width() - SymbolSize) / 2, (size.height() - SymbolSize) / 2) + shift, glyph);
        return picture;
    }
    // Symbol and caption side by side, centred together.
    const QString text = caption(button);
    const int contentWidth = SymbolSize + CaptionGap + widget.fontMetrics().horizontalAdvance(text);
    const int left = (size.width() - contentWidth) / 2 + shift.x();
    const int top = (size.height() - SymbolSize) / 2 + shift.y();
    p.drawPixmap(QPoint(left, top), glyph);
    p.setFont(widget.font());
    p.setPen(paletteFor(state, widget).color(QPalette::ButtonText));
    const QRect textRect(left + SymbolSize + CaptionGap, shift.y(), size.width(), size.height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    return picture;
}

} // namespace Kestin
