// The gradient label's drawing steps: colour splitting, line counts and channel steps
// per direction checked on the pixels, the caption font, and the turned and aligned
// caption box of the well-known cases.
#include "lumivane/gradientpainting.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

using namespace Lumivane;

namespace {

// Colours are in 0xBBGGRR order, as the splitColor rows show, so 0xFF0000 really is pure blue.
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Blue = 0xFF0000;
// A white-to-blue gradient always has blue 255, so no gradient pixel can equal this background.
// Any pixel left undrawn is therefore caught.
const QRgb Background = qRgb(1, 2, 3);

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

// The line that covers pixel (x, y) in a direction on a client area of that height.
int lineOfPixel(int direction, int x, int y, int height)
{
    // Direction 0 indexes lines by column, 1 by row, and 2 by x + y. Direction 3 counts up from
    // the bottom row, for example (0, 49) → 1, (0, 0) → 50 and (99, 0) → 149 at height 50. Only
    // directions 0 to 3 are passed here.
    switch (direction) {
    case 0: return x;
    case 1: return y;
    case 2: return x + y;
    default: return height - y + x;
    }
}

} // namespace

class TestGradientPainting : public QObject
{
    Q_OBJECT

private slots:
    void splitColor_data();
    void splitColor();
    void channelStepsRoundHalfToEven();
    void linesPerDirection_data();
    void linesPerDirection();
    void everyPixelHasItsLineColour_data();
    void everyPixelHasItsLineColour();
    void otherDirectionsLeaveTheBackground();
    void captionBox_data();
    void captionBox();
    void alignment_data();
    void alignment();
    void captionFontHasTheCellHeight_data();
    void captionFontHasTheCellHeight();
    void escapementInTenths_data();
    void escapementInTenths();
};

// The low byte is red and the high byte is blue, so 0x123456 splits into red 0x56, green 0x34 and
// blue 0x12.
void TestGradientPainting::splitColor_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QList<int>>("channels");
    QTest::newRow("white") << qint32(0xFFFFFF) << QList<int>{255, 255, 255};
    QTest::newRow("blue") << qint32(0xFF0000) << QList<int>{0, 0, 255};
    QTest::newRow("mixed") << qint32(0x123456) << QList<int>{0x56, 0x34, 0x12};
    QTest::newRow("dark blue") << qint32(0xC00000) << QList<int>{0, 0, 0xC0};
}

void TestGradientPainting::splitColor()
{
    QFETCH(qint32, value);
    QFETCH(QList<int>, channels);
    qint16 red, green, blue;
    SplitColor(value, red, green, blue);
    QCOMPARE((QList<int>{red, green, blue}), channels);
}

void TestGradientPainting::channelStepsRoundHalfToEven()
{
    // Red from 255 to 0 over 100 lines, green from 0 to 255, blue held.
    const QList<QRgb> colors = gradientLineColors(0x8000FF, 0x80FF00, 99);
    QCOMPARE(colors.size(), 100);
    QList<int> reds, greens;
    for (const QRgb color : colors) {
        reds.append(qRed(color));
        greens.append(qGreen(color));
        QCOMPARE(qBlue(color), 0x80);
    }
    QCOMPARE(reds.first(5), (QList<int>{255, 252, 250, 247, 245}));
    QCOMPARE(reds.last(3), (QList<int>{8, 5, 3}));
    QCOMPARE(greens.first(5), (QList<int>{0, 3, 5, 8, 10}));
    QCOMPARE(greens.last(3), (QList<int>{247, 250, 252}));

    const QList<QRgb> flat = gradientLineColors(0x336699, 0x336699, 40);
    QCOMPARE(flat.count(qRgb(0x99, 0x66, 0x33)), 41);
}

void TestGradientPainting::linesPerDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("lastLine");
    // On 100 × 50 the last line is the width for direction 0, the height for direction 1 and width
    // + height for both diagonals. Any other direction gives −1, meaning no lines.
    QTest::newRow("left to right") << 0 << 100;
    QTest::newRow("top to bottom") << 1 << 50;
    QTest::newRow("upper left to lower right: 151 lines") << 2 << 150;
    QTest::newRow("lower left to upper right") << 3 << 150;
    QTest::newRow("direction 5") << 5 << -1;
    QTest::newRow("direction -1") << -1 << -1;
}

void TestGradientPainting::linesPerDirection()
{
    QFETCH(int, direction);
    QFETCH(int, lastLine);
    QCOMPARE(gradientLastLine(direction, 100, 50), lastLine);
}

void TestGradientPainting::everyPixelHasItsLineColour_data()
{
    // White to blue on 100 × 50: red and green fall by 255 / (N + 1) per line.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("redAndGreen");
    QTest::newRow("0: first column") << 0 << QPoint(0, 25) << 255;
    QTest::newRow("0: last column, line 99 of 101") << 0 << QPoint(99, 0) << 5;
    QTest::newRow("1: first row") << 1 << QPoint(50, 0) << 255;
    QTest::newRow("1: last row, line 49 of 51") << 1 << QPoint(0, 49) << 10;
    QTest::newRow("2: upper left") << 2 << QPoint(0, 0) << 255;
    QTest::newRow("2: line 1 of 151") << 2 << QPoint(1, 0) << 253;
    QTest::newRow("2: lower right, line 148") << 2 << QPoint(99, 49) << 5;
    QTest::newRow("3: lower left, line 1") << 3 << QPoint(0, 49) << 253;
    QTest::newRow("3: upper left, line 50") << 3 << QPoint(0, 0) << 171;
    QTest::newRow("3: upper right, line 149") << 3 << QPoint(99, 0) << 3;
}

void TestGradientPainting::everyPixelHasItsLineColour()
{
    QFETCH(int, direction);
    QFETCH(QPoint, pixel);
    QFETCH(int, redAndGreen);
    QImage image = blankImage(100, 50);
    drawGradient(image, White, Blue, direction);
    // The RGB32 image reports alpha 255, matching the alpha that qRgb sets, so the whole value can
    // be compared.
    QCOMPARE(image.pixel(pixel), qRgb(redAndGreen, redAndGreen, 255));

    // The lines together cover every pixel, each in its own line's colour.
    const QList<QRgb> colors = gradientLineColors(White, Blue, gradientLastLine(direction, 100, 50));
    // Every pixel is checked against the colour its line should have. Not every line hits a pixel:
    // direction 3 uses indices 1 to 149 only, so colors.at() stays in range.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // QFAIL stops at the first pixel that is off its line and names it, rather than
            // logging up to 5000 comparisons.
            if (image.pixel(x, y) != colors.at(lineOfPixel(direction, x, y, image.height())))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is off its line").arg(x).arg(y)));
        }
    }
}

void TestGradientPainting::otherDirectionsLeaveTheBackground()
{
    // Unsupported directions must leave the image identical to a fresh blank one.
    for (const int direction : {5, 7, -1}) {
        QImage image = blankImage(100, 50);
        drawGradient(image, White, Blue, direction);
        QCOMPARE(image, blankImage(100, 50));
    }
}

void TestGradientPainting::captionBox_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("escapement");
    QTest::addColumn<QList<QPointF>>("corners");
    QTest::addColumn<QSizeF>("fitting");
    // Corner 1 is the origin and corner 2 lies along the baseline, with y growing downwards, so
    // turning counter-clockwise gives negative y. At 45°, corner 2 is 100·cos45 = 70.71 and the
    // height adds (11.31, 11.31). The fitting size is the corners' span plus 1, here 82.02 + 1.
    QTest::newRow("0 degrees") << 100.0f << 0.0f
                               << QList<QPointF>{{0, 0}, {100, 0}, {100, 16}, {0, 16}} << QSizeF(101, 17);
    QTest::newRow("90 degrees") << 100.0f << 90.0f
                                << QList<QPointF>{{0, 0}, {0, -100}, {16, -100}, {16, 0}} << QSizeF(17, 101);
    QTest::newRow("45 degrees") << 100.0f << 45.0f
                                << QList<QPointF>{{0, 0}, {70.71, -70.71}, {82.02, -59.40}, {11.31, 11.31}}
                                << QSizeF(83.02, 83.02);
    // A zero-width caption still keeps its height, so it fits 1 × 17.
    QTest::newRow("empty caption") << 0.0f << 0.0f << QList<QPointF>{{0, 0}, {0, 0}, {0, 16}, {0, 16}}
                                   << QSizeF(1, 17);
}

void TestGradientPainting::captionBox()
{
    QFETCH(float, width);
    QFETCH(float, escapement);
    QFETCH(QList<QPointF>, corners);
    QFETCH(QSizeF, fitting);
    // The caption height is fixed at 16 for every row.
    const CaptionBox box = rotatedCaptionBox(width, 16, escapement);
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(qAbs(box.x[i] - corners[i].x()) < 0.01 && qAbs(box.y[i] - corners[i].y()) < 0.01,
                 qPrintable(QStringLiteral("corner %1 is (%2, %3)").arg(i + 1).arg(box.x[i]).arg(box.y[i])));
    }
    QVERIFY(qAbs(box.fittingSize().width() - fitting.width()) < 0.01);
    QVERIFY(qAbs(box.fittingSize().height() - fitting.height()) < 0.01);
}

void TestGradientPainting::alignment_data()
{
    QTest::addColumn<float>("escapement");
    QTest::addColumn<int>("hAlignment");
    QTest::addColumn<int>("vAlignment");
    QTest::addColumn<QPointF>("origin");
    // A 100 × 16 caption on a 200 × 50 area.
    QTest::newRow("left top") << 0.0f << 0 << 0 << QPointF(0, 0);
    QTest::newRow("centre middle") << 0.0f << 1 << 1 << QPointF(50, 17);
    QTest::newRow("right bottom") << 0.0f << 2 << 2 << QPointF(100, 34);
    // Alignment values outside 0 to 2 fall back to centring on both axes.
    QTest::newRow("out of range centres") << 0.0f << 7 << -3 << QPointF(50, 17);
    // Upwards along the left edge of a 200 × 120 area, from its bottom.
    QTest::newRow("90 degrees left bottom") << 90.0f << 0 << 2 << QPointF(0, 120);
    // At 90° the box is 16 wide and rises 100 above its origin, so right alignment gives x = 200 −
    // 16 = 184. Top alignment puts the origin at y = 100.
    QTest::newRow("90 degrees right top") << 90.0f << 2 << 0 << QPointF(184, 100);
}

void TestGradientPainting::alignment()
{
    QFETCH(float, escapement);
    QFETCH(int, hAlignment);
    QFETCH(int, vAlignment);
    QFETCH(QPointF, origin);
    CaptionBox box = rotatedCaptionBox(100, 16, escapement);
    // The 90° rows need a taller 120-pixel area so that the 100-pixel upward caption fits.
    alignCaptionBox(box, 200, escapement == 0 ? 50 : 120, hAlignment, vAlignment);
    QVERIFY2(qAbs(box.captionOrigin().x() - origin.x()) < 0.01 && qAbs(box.captionOrigin().y() - origin.y()) < 0.01,
             qPrintable(QStringLiteral("origin at (%1, %2)").arg(box.captionOrigin().x()).arg(box.captionOrigin().y())));
}

void TestGradientPainting::captionFontHasTheCellHeight_data()
{
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("cellHeight");
    // Metrics height may differ by 1 pixel from the expected cell height, so 15.75 points still
    // counts as a 16-pixel cell.
    QTest::newRow("16 bold") << 16.0 << true << 16;
    QTest::newRow("15.75 gives 16") << 15.75 << false << 16;
    QTest::newRow("40") << 40.0 << false << 40;
}

void TestGradientPainting::captionFontHasTheCellHeight()
{
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(int, cellHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(true);
    const QFont caption = captionFont(font);
    QVERIFY2(qAbs(QFontMetricsF(caption).height() - cellHeight) <= 1.0,
             qPrintable(QString::number(QFontMetricsF(caption).height())));
    // Boldness maps to exactly Bold or Normal weight, and the family and the italic flag pass
    // through to the caption font.
    QCOMPARE(caption.weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(caption.italic());
    QCOMPARE(caption.family(), font.family());
}

void TestGradientPainting::escapementInTenths_data()
{
    QTest::addColumn<float>("escapement");
    QTest::addColumn<int>("tenths");
    QTest::newRow("90") << 90.0f << 900;
    // Degrees times ten are rounded half to even. 0.25 gives 2.5 → 2, 1.75 gives 17.5 → 18, and
    // −0.25 gives −2.5 → −2. All three halves are exact in float.
    QTest::newRow("half down to even") << 0.25f << 2;
    QTest::newRow("half up to even") << 1.75f << 18;
    QTest::newRow("negative half to even") << -0.25f << -2;
}

void TestGradientPainting::escapementInTenths()
{
    QFETCH(float, escapement);
    QFETCH(int, tenths);
    QCOMPARE(escapementTenths(escapement), tenths);
}

QTEST_MAIN(TestGradientPainting)
#include "tst_gradientpainting.moc"
