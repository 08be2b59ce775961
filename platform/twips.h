// Window sizes and positions are given in twips, 1/1440 inch; the screen shows pixels.
// Every conversion between the two goes through here, with the screen's logical DPI
// (15 twips per pixel at 96 DPI).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int TwipsPerInch = 1440;

// Pixels for a length in twips at the given logical DPI, rounded to the nearest pixel.
int twipsToPixels(int twips, qreal logicalDpi);
int pixelsToTwips(int pixels, qreal logicalDpi);

// The same with the primary screen's logical DPI (96 when there is no screen).
qreal screenLogicalDpi();
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QPoint twipsToPixels(const QPoint &twips);
QSize twipsToPixels(const QSize &twips);
QRect twipsToPixels(const QRect &twips);
