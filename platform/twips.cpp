/*
 * Converts lengths between twips and pixels, either at a DPI the caller gives or at the primary
 * screen's logical DPI. The point, size and rectangle forms convert each coordinate separately
 * with the screen's DPI.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int twipsToPixels(int twips, qreal logicalDpi)
{
    // Rounds half away from zero: 100 twips at 96 DPI is 6.67, so 7 pixels, and 7 pixels back is
    // 105 twips.
    return static_cast<int>(std::lround(twips * logicalDpi / TwipsPerInch));
}

int pixelsToTwips(int pixels, qreal logicalDpi)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / logicalDpi));
}

qreal screenLogicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The vertical DPI serves both axes.
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int twipsToPixels(int twips)
{
    return twipsToPixels(twips, screenLogicalDpi());
}

int pixelsToTwips(int pixels)
{
    return pixelsToTwips(pixels, screenLogicalDpi());
}

QPoint twipsToPixels(const QPoint &twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
}

QSize twipsToPixels(const QSize &twips)
{
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

QRect twipsToPixels(const QRect &twips)
{
    // The size is rounded apart from the corner, so the right edge can differ by a pixel from
    // converting it directly.
    return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.size())};
}
