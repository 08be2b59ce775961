// The gradient label's drawing steps.
#include "lumivane/gradientpainting.h"

#include "platform/rounding.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Lumivane {

namespace {

// Degrees to radians with the factor the label has always used (not exactly pi / 180),
// so that its captions keep their places.
constexpr double DegreesToRadians = 0.0174533125;

int roundedChannel(float running)
{
    return static_cast<int>(roundHalfEven(running));
}

} // namespace

void SplitColor(qint32 value, qint16 &red, qint16 &green, qint16 &blue)
{
    red = static_cast<qint16>(value % 256);
    green = static_cast<qint16>((value / 256) % 256);
    blue = static_cast<qint16>(value / 65536);
}

int gradientLastLine(int direction, int width, int height)
{
    switch (direction) {
    case 0: return width;
    case 1: return height;
    case 2:
    case 3: return width + height;
    default: return -1;
    }
}

QList<QRgb> gradientLineColors(qint32 startColor, qint32 endColor, int lastLine)
{
    qint16 r1, g1, b1, r2, g2, b2;
    SplitColor(startColor, r1, g1, b1);
    SplitColor(endColor, r2, g2, b2);
    const double lines = lastLine + 1.0;
    const float stepRed = static_cast<float>((r2 - r1) / lines);
    const float stepGreen = static_cast<float>((g2 - g1) / lines);
    const float stepBlue = static_cast<float>((b2 - b1) / lines);
    float red = r1, green = g1, blue = b1;

    QList<QRgb> colors;
    colors.reserve(lastLine + 1);
    for (int i = 0; i <= lastLine; ++i) {
        colors.append(qRgb(roundedChannel(red), roundedChannel(green), roundedChannel(blue)));
        red += stepRed;
        green += stepGreen;
        blue += stepBlue;
    }
    return colors;
}

void drawGradient(QImage &image, qint32 startColor, qint32 endColor, int direction)
{
    if (image.isNull())
        return; // an empty client area has no lines to draw
    Q_ASSERT(image.depth() == 32);
    const int width = image.width();
    const int height = image.height();
    const int lastLine = gradientLastLine(direction, width, height);
    if (lastLine < 0)
        return;
    const QList<QRgb> colors = gradientLineColors(startColor, endColor, lastLine);
    // Line i covers the pixels of one column, one row or one diagonal, so each row of
    // the image is a run of consecutive line colours (or one colour, top to bottom).
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        switch (direction) {
        case 0: std::copy_n(colors.cbegin(), width, row); break;                // x = i
        case 1: std::fill_n(row, width, colors.at(y)); break;                   // y = i
        case 2: std::copy_n(colors.cbegin() + y, width, row); break;            // x + y = i
        case 3: std::copy_n(colors.cbegin() + (height - y), width, row); break; // y - x = height - i
        }
    }
}

QFont captionFont(const QFont &font)
{
    // The rounded point size is taken as the height of the whole character cell in
    // pixels (ascent plus descent), not as the em size that Qt measures.
    const int cellHeight = static_cast<int>(roundHalfEven(font.pointSizeF() > 0 ? font.pointSizeF()
                                                                                 : font.pixelSize()));
    QFont caption(font.family());
    caption.setWeight(font.bold() ? QFont::Bold : QFont::Normal);
    caption.setItalic(font.italic());
    caption.setUnderline(font.underline());
    caption.setStrikeOut(font.strikeOut());
    if (cellHeight <= 0)
        return caption;
    caption.setPixelSize(cellHeight);
    const qreal measuredCell = QFontMetricsF(caption).height();
    if (measuredCell > 0)
        caption.setPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight * cellHeight / measuredCell))));
    return caption;
}

int escapementTenths(float escapement)
{
    return static_cast<int>(roundHalfEven(escapement * 10.0));
}

CaptionBox rotatedCaptionBox(float captionWidth, float fontSize, float escapement)
{
    CaptionBox box;
    box.x = {0, captionWidth, captionWidth, 0};
    box.y = {0, 0, fontSize, fontSize};

    const double angle = escapement * DegreesToRadians;
    const float s = static_cast<float>(std::sin(angle));
    const float c = static_cast<float>(std::cos(angle));
    for (int i = 1; i < 4; ++i) {
        const float x = box.x[i];
        const float y = box.y[i];
        box.x[i] = x * c + y * s;
        box.y[i] = -x * s + y * c;
    }

    box.minX = box.maxX = box.x[0];
    box.minY = box.maxY = box.y[0];
    for (int i = 1; i < 4; ++i) {
        box.minX = std::min(box.minX, box.x[i]);
        box.maxX = std::max(box.maxX, box.x[i]);
        box.minY = std::min(box.minY, box.y[i]);
        box.maxY = std::max(box.maxY, box.y[i]);
    }
    return box;
}

void alignCaptionBox(CaptionBox &box, int width, int height, int hAlignment, int vAlignment)
{
    const double shiftX = hAlignment == 0   ? -box.minX
                          : hAlignment == 2 ? width - box.maxX
                                            : width / 2.0 - (box.minX + box.maxX) / 2.0;
    const double shiftY = vAlignment == 0   ? -box.minY
                          : vAlignment == 2 ? height - box.maxY
                                            : height / 2.0 - (box.minY + box.maxY) / 2.0;
    for (int i = 0; i < 4; ++i) {
        box.x[i] = static_cast<float>(box.x[i] + shiftX);
        box.y[i] = static_cast<float>(box.y[i] + shiftY);
    }
}

void printCaption(QImage &image, const QString &caption, const QFont &font, int angleTenths,
                  QPointF origin, const QColor &color)
{
    if (image.isNull())
        return; // an empty client area shows nothing
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(color);
    painter.translate(origin);
    painter.rotate(-angleTenths / 10.0); // Qt turns clockwise on screen
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), caption);
}

} // namespace Lumivane
