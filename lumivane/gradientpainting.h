// The drawing steps of the gradient label, free of any widget so that they can be
// checked pixel by pixel: the gradient in four directions with its channel steps in
// single precision, the caption font, and the rotated, aligned caption box.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <array>

namespace Lumivane {

// Red, green and blue of a colour value 0x00BBGGRR, by integer division as the
// colour value is defined (channels outside 0 to 255 for values above 0x00FFFFFF).
void SplitColor(qint32 value, qint16 &red, qint16 &green, qint16 &blue);

// The number N of the last gradient line for a direction on a client area of the
// given size (lines 0 to N are drawn), or -1 for a direction that draws no gradient.
int gradientLastLine(int direction, int width, int height);

// The colours of lines 0 to lastLine, from startColor one step at a time towards
// endColor: per channel the step (end - start) / (lastLine + 1) and the running value
// kept in single precision, each line's channels rounded half to even.
QList<QRgb> gradientLineColors(qint32 startColor, qint32 endColor, int lastLine);

// Draws the gradient lines of direction over the whole image: 0 columns from the left,
// 1 rows from the top, 2 diagonals x + y = i from the upper left, 3 diagonals
// y - x = height - i from the lower left. Another direction leaves the image as it is.
void drawGradient(QImage &image, qint32 startColor, qint32 endColor, int direction);

// The caption's font: the size in points rounded half to even used as the height of
// the character cell in pixels, weight bold or normal, italic, underline and
// strike-out as in font.
QFont captionFont(const QFont &font);
// The caption angle in tenths of a degree, counter-clockwise.
int escapementTenths(float escapement);

// The caption's box: its four corners, from the caption's own top left corner
// clockwise, turned counter-clockwise on screen by the escapement, and their bounds.
struct CaptionBox
{
    std::array<float, 4> x{};
    std::array<float, 4> y{};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    // The size in pixels of a control that just holds the box.
    QSizeF fittingSize() const { return {maxX - minX + 1, maxY - minY + 1}; }
    QPointF captionOrigin() const { return {x[0], y[0]}; }
};

// The box of a caption captionWidth pixels wide in a font of fontSize points, with its
// top left corner at the origin, turned by escapement degrees.
CaptionBox rotatedCaptionBox(float captionWidth, float fontSize, float escapement);

// Moves the box into a client area of width × height: horizontally 0 to the left edge,
// 2 to the right edge, anything else centred; vertically 0 top, 2 bottom, else middle.
void alignCaptionBox(CaptionBox &box, int width, int height, int hAlignment, int vAlignment);

// Prints caption with its top left reference point at origin, turned by angleTenths
// tenths of a degree counter-clockwise, on a transparent background.
void printCaption(QImage &image, const QString &caption, const QFont &font, int angleTenths,
                  QPointF origin, const QColor &color);

} // namespace Lumivane
