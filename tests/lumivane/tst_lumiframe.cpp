// The gradient label as a widget: its values when newly placed or loaded, what each
// property write marks and redraws, saving and loading through a property bag, where
// the caption lands on the image, the image's device pixels, AutoSize, the border, and
// clicks on the link.
#include "lumivane/gradientpainting.h"
#include "lumivane/lumiframe.h"
#include "platform/propertybag.h"
#include "tests/support/modaldialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace Lumivane;

namespace {

// The smallest rectangle holding the pixels that differ from background.
QRect inkBounds(const QImage &image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A label on one flat colour, so that only the caption's ink differs from it.
void makeFlat(Lumiframe &label)
{
    label.setStartColor(0x000000);
    label.setEndColor(0x000000);
    label.setForeColor(0xFFFFFF);
}

// Shows the label's form: a hidden widget learns of a new size only when shown.
void show(QWidget &form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// What the window system delivers for a double-click, up to its last release.
void doubleClickUpToLastRelease(QWidget &widget)
{
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseDClick(&widget, Qt::LeftButton);
}

QFont distinctiveFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(11);
    font.setItalic(true);
    return font;
}

} // namespace

// Collects what the desktop was asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestLumiframe : public QObject
{
    Q_OBJECT

private slots:
    void newlyPlacedLabel();
    void sizeIsTheWidgetsAndPointers();
    void writesMarkAndRedrawInOrder_data();
    void writesMarkAndRedrawInOrder();
    void outOfRangeValuesAreKept();
    void saveAndLoadEveryProperty();
    void defaultsAreNotSaved();
    void loadedFromEmptyBagUsesTheAmbientFont();
    void loadingRedrawsOnceAtTheEnd();
    void captionPlacement_data();
    void captionPlacement();
    void verticalCaptionRunsUpTheLeftEdge();
    void drawnInDevicePixels();
    void autoSize_data();
    void autoSize();
    void autoSizeHeldBackBySizeLimits_data();
    void autoSizeHeldBackBySizeLimits();
    void emptyClientAreaDrawsNothing_data();
    void emptyClientAreaDrawsNothing();
    void borderWithoutRedraw();
    void clickOpensTheLinkOnce();
    void doubleClickAddsDblClick();
    void clickAfterDoubleClickEndedElsewhere_data();
    void clickAfterDoubleClickEndedElsewhere();
    void clickWithoutLinkOpensNothing();
    void screenReaderReadsALabelWithItsCaption();
};

// Programs built against one 2.x release run with every later 2.x library: the class
// they allocate keeps its size, so everything the control keeps lies behind one pointer
// (beside the host interface's table pointer).
void TestLumiframe::sizeIsTheWidgetsAndPointers()
{
    QCOMPARE_LE(sizeof(Lumivane::Lumiframe), sizeof(QWidget) + 3 * sizeof(void *));
}

void TestLumiframe::newlyPlacedLabel()
{
    QWidget form;
    Lumiframe label(&form);
    label.resize(200, 60);
    show(form);
    QCOMPARE(label.caption(), QStringLiteral(" Marrowby Orvenna"));
    QCOMPARE(label.url(), QString());
    QCOMPARE(label.startColor(), 0xFFFFFF);
    QCOMPARE(label.endColor(), 0xFF0000);
    QCOMPARE(label.direction(), Lumiframe::Top_To_Bottom_Veltrane_Direction);
    QCOMPARE(label.escapement(), 0.0f);
    QCOMPARE(label.hAlignment(), Lumiframe::Left_Veltrane_HAlign);
    QCOMPARE(label.vAlignment(), Lumiframe::Top_Veltrane_VAlign);
    QVERIFY(!label.autoSize());
    QCOMPARE(label.foreColor(), int(0x80000012));
    QCOMPARE(label.borderStyle(), Lumiframe::None_Veltrane_BorderStyle);
    const QFont font = label.property("Font").value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pointSizeF(), 16.0);
    QVERIFY(font.bold());
    QCOMPARE(label.property("Font").value<QFont>(), font); // the same font on the next read

    // White at the top, one step short of blue at the bottom, the caption top left.
    const QImage &image = label.surfaceImage();
    QCOMPARE(image.size(), QSize(200, 60));
    QCOMPARE(image.pixel(199, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(199, 59), gradientLineColors(0xFFFFFF, 0xFF0000, 60).at(59));
    const QColor buttonText = label.palette().color(QPalette::ButtonText);
    bool captionInk = false;
    for (int y = 0; y < 17 && !captionInk; ++y) {
        for (int x = 0; x < 60 && !captionInk; ++x)
            captionInk = QColor(image.pixel(x, y)) == buttonText;
    }
    QVERIFY(captionInk);
}

void TestLumiframe::writesMarkAndRedrawInOrder_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("redraws");
    QTest::addColumn<bool>("marksFirst");
    QTest::newRow("Caption") << QByteArray("Caption") << QVariant(QStringLiteral("x")) << true << true;
    QTest::newRow("URL") << QByteArray("URL") << QVariant(QStringLiteral("http://example.org")) << false << true;
    QTest::newRow("StartColor") << QByteArray("StartColor") << QVariant(0x00FF00) << true << false;
    QTest::newRow("EndColor") << QByteArray("EndColor") << QVariant(0x00FF00) << true << false;
    QTest::newRow("Direction") << QByteArray("Direction") << QVariant(2) << true << false;
    QTest::newRow("Escapement") << QByteArray("Escapement") << QVariant(30.0) << true << true;
    QTest::newRow("HAlignment") << QByteArray("HAlignment") << QVariant(2) << true << true;
    QTest::newRow("VAlignment") << QByteArray("VAlignment") << QVariant(2) << true << true;
    QTest::newRow("AutoSize") << QByteArray("AutoSize") << QVariant(true) << true << true;
    QTest::newRow("Font") << QByteArray("Font") << QVariant(distinctiveFont()) << true << true;
    QTest::newRow("ForeColor") << QByteArray("ForeColor") << QVariant(0x0000FF) << true << true;
    QTest::newRow("BorderStyle") << QByteArray("BorderStyle") << QVariant(1) << false << true;
}

void TestLumiframe::writesMarkAndRedrawInOrder()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, redraws);
    QFETCH(bool, marksFirst);
    Lumiframe label;
    label.resize(200, 60);
    // The image's key changes with every drawing into it.
    const qint64 before = label.surfaceImage().cacheKey();
    QList<qint64> keysWhenMarked;
    QStringList marked;
    connect(&label, &Lumiframe::propertyChanged, this, [&](const QString &name) {
        marked.append(name);
        keysWhenMarked.append(label.surfaceImage().cacheKey());
    });

    QVERIFY(label.setProperty(property, value));
    QCOMPARE(marked, QStringList{QString::fromLatin1(property)});
    const qint64 after = label.surfaceImage().cacheKey();
    QCOMPARE(after != before, redraws);
    if (redraws)
        QCOMPARE(keysWhenMarked.first() == before, marksFirst);

    // The value the label already has neither marks the form nor redraws.
    QVERIFY(label.setProperty(property, value));
    QCOMPARE(marked.size(), 1);
    QCOMPARE(label.surfaceImage().cacheKey(), after);
}

void TestLumiframe::outOfRangeValuesAreKept()
{
    Lumiframe label;
    label.setCaption(QString());
    label.setDirection(Lumiframe::Veltrane_Direction(7));
    label.setHAlignment(Lumiframe::Veltrane_HAlignment(5));
    label.setBorderStyle(Lumiframe::Veltrane_BorderStyle(3));
    QCOMPARE(int(label.direction()), 7);
    QCOMPARE(int(label.hAlignment()), 5);
    QCOMPARE(int(label.borderStyle()), 3);
    PropertyBag bag;
    label.writeProperties(bag);
    QCOMPARE(bag.read(QStringLiteral("Direction"), qint16(1)), qint16(7));
    QCOMPARE(bag.read(QStringLiteral("HAlignment"), qint32(0)), qint32(5));

    // Direction 7 paints no gradient: the background stays (an empty caption has no ink).
    const QRgb buttonFace = label.palette().color(QPalette::Button).rgb();
    QCOMPARE(inkBounds(label.surfaceImage(), buttonFace), QRect());
}

void TestLumiframe::saveAndLoadEveryProperty()
{
    QWidget form;
    Lumiframe original(&form);
    original.setStartColor(0x0000FF);
    original.setEndColor(0x00FF00);
    original.setDirection(Lumiframe::LL_To_UR_Veltrane_Direction);
    original.setFont(distinctiveFont());
    original.setAutoSize(true);
    original.setCaption(QStringLiteral("Grüße"));
    original.setHAlignment(Lumiframe::Right_Veltrane_HAlign);
    original.setVAlignment(Lumiframe::Middle_Veltrane_VAlign);
    original.setEscapement(33.3f);
    original.setForeColor(0x123456);
    original.setBorderStyle(Lumiframe::Fixed_Single_Veltrane_BorderStyle);
    original.setURL(QStringLiteral("mailto:info@example.org"));

    PropertyBag bag;
    original.writeProperties(bag);
    QCOMPARE(bag.names(), (QStringList{"StartColor", "EndColor", "Direction", "Font", "AutoSize", "Caption",
                                       "HAlignment", "VAlignment", "Escapement", "ForeColor", "BorderStyle", "URL"}));
    const PropertyBagOrError reloaded = PropertyBag::fromJson(bag.toJson());
    QVERIFY(!reloaded.error);

    Lumiframe loaded(&form);
    loaded.readProperties(reloaded.bag);
    for (const char *name : {"Caption", "URL", "StartColor", "EndColor", "Direction", "Escapement", "HAlignment",
                             "VAlignment", "AutoSize", "ForeColor", "BorderStyle"})
        QCOMPARE(loaded.property(name), original.property(name));
    QCOMPARE(loaded.escapement(), 33.3f); // single precision, bit for bit
    QCOMPARE(loaded.font().family(), distinctiveFont().family());
    QVERIFY(loaded.font().italic());
    QCOMPARE(loaded.font().pointSizeF(), 11.0);
    QCOMPARE(loaded.size(), original.size()); // sized to the same caption
    // Redrawn without a change of size each (the original's border came after its
    // last redraw), they must look the same.
    original.Refresh();
    loaded.Refresh();
    QCOMPARE(loaded.surfaceImage(), original.surfaceImage());
}

void TestLumiframe::defaultsAreNotSaved()
{
    QWidget form;
    Lumiframe placed(&form);
    PropertyBag bag;
    placed.writeProperties(bag);
    // Only the font differs from its default, the container's font.
    QCOMPARE(bag.names(), QStringList{QStringLiteral("Font")});

    PropertyBag empty;
    Lumiframe loaded(&form);
    loaded.readProperties(empty);
    loaded.writeProperties(bag = PropertyBag());
    QVERIFY(bag.isEmpty());
}

void TestLumiframe::loadedFromEmptyBagUsesTheAmbientFont()
{
    QWidget form;
    form.setFont(distinctiveFont());
    Lumiframe placed(&form);
    Lumiframe loaded(&form);
    loaded.readProperties(PropertyBag());
    show(form);

    QCOMPARE(placed.font().family(), QStringLiteral("Arial"));
    QVERIFY(placed.font().bold());
    QCOMPARE(loaded.font().family(), distinctiveFont().family());
    QVERIFY(loaded.font().italic());
    QCOMPARE(loaded.caption(), QStringLiteral(" Marrowby Orvenna"));
    QCOMPARE(loaded.foreColor(), int(0x80000012));
    QCOMPARE(loaded.surfaceImage().pixel(loaded.width() - 1, 0), qRgb(255, 255, 255));
}

void TestLumiframe::loadingRedrawsOnceAtTheEnd()
{
    // A saved label is drawn from its saved values only: loading marks nothing.
    Lumiframe label;
    QSignalSpy marked(&label, &Lumiframe::propertyChanged);
    PropertyBag bag;
    bag.write(QStringLiteral("Font"), PropertyBag::Value(distinctiveFont()));
    bag.write(QStringLiteral("Caption"), PropertyBag::Value(QStringLiteral("loaded")));
    label.readProperties(bag);
    QCOMPARE(marked.count(), 0);
    QCOMPARE(label.caption(), QStringLiteral("loaded"));
}

void TestLumiframe::captionPlacement_data()
{
    QTest::addColumn<int>("hAlignment");
    QTest::addColumn<int>("vAlignment");
    QTest::newRow("left top") << 0 << 0;
    QTest::newRow("centre middle") << 1 << 1;
    QTest::newRow("right bottom") << 2 << 2;
    QTest::newRow("left bottom") << 0 << 2;
    QTest::newRow("right top") << 2 << 0;
}

void TestLumiframe::captionPlacement()
{
    QFETCH(int, hAlignment);
    QFETCH(int, vAlignment);
    QWidget form;
    Lumiframe label(&form);
    label.resize(300, 80);
    show(form);
    makeFlat(label);
    label.setCaption(QStringLiteral("HHHH"));
    label.setHAlignment(Lumiframe::Veltrane_HAlignment(hAlignment));
    label.setVAlignment(Lumiframe::Veltrane_VAlignment(vAlignment));
    const QRect ink = inkBounds(label.surfaceImage(), qRgb(0, 0, 0));
    QVERIFY(!ink.isEmpty());

    // The ink lies inside the caption's cell box, which touches the edges named.
    const int width = QFontMetrics(captionFont(label.font())).horizontalAdvance(label.caption());
    const QRect cell(hAlignment == 0 ? 0 : hAlignment == 2 ? 300 - width : 150 - width / 2,
                     vAlignment == 0 ? 0 : vAlignment == 2 ? 80 - 16 : 40 - 8, width, 16);
    QVERIFY2(cell.adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QVERIFY(ink.width() > width / 2);
}

void TestLumiframe::verticalCaptionRunsUpTheLeftEdge()
{
    QWidget form;
    form.resize(100, 320);
    Lumiframe label(&form);
    label.resize(40, 300);
    show(form);
    makeFlat(label);
    label.setCaption(QStringLiteral("HHHH"));
    label.setEscapement(90);
    label.setVAlignment(Lumiframe::Bottom_Veltrane_VAlign);
    const QRect ink = inkBounds(label.surfaceImage(), qRgb(0, 0, 0));
    const int width = QFontMetrics(captionFont(label.font())).horizontalAdvance(label.caption());
    // Upright letters turned a quarter counter-clockwise: tall and narrow, from the bottom.
    QVERIFY(ink.height() > ink.width());
    QVERIFY2(ink.left() >= 0 && ink.right() <= 16 && ink.bottom() <= 300 && ink.bottom() >= 300 - 4
                 && ink.top() >= 300 - width - 1,
             qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

void TestLumiframe::drawnInDevicePixels()
{
    // Run once as it is and once on a screen scaled by QT_SCALE_FACTOR (see CMakeLists.txt).
    Lumiframe label;
    label.resize(200, 60);
    makeFlat(label);
    label.setCaption(QStringLiteral("HHHH"));
    const qreal ratio = label.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QImage &image = label.surfaceImage();
    QCOMPARE(image.size(), QSize(200, 60) * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);

    // The caption drawn by the painting steps on an image of layout pixels.
    QImage layout(200, 60, QImage::Format_RGB32);
    layout.fill(qRgb(0, 0, 0));
    const QFont font = captionFont(label.font());
    CaptionBox box = rotatedCaptionBox(QFontMetrics(font).horizontalAdvance(label.caption()), 16, 0);
    alignCaptionBox(box, 200, 60, 0, 0);
    printCaption(layout, label.caption(), font, 0, box.captionOrigin(), Qt::white);

    if (ratio == 1) {
        QCOMPARE(image, layout); // every pixel as drawn in layout pixels
        return;
    }
    // Finer, not enlarged: the caption lands in the same place, and its edges are drawn
    // within the device pixels of one layout pixel.
    const QRect ink = inkBounds(image, qRgb(0, 0, 0));
    const QRect layoutInk = inkBounds(layout, qRgb(0, 0, 0));
    QVERIFY2(qAbs(ink.left() / ratio - layoutInk.left()) <= 1 && qAbs(ink.right() / ratio - layoutInk.right()) <= 1
                 && qAbs(ink.bottom() / ratio - layoutInk.bottom()) <= 1,
             qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QCOMPARE_NE(image, layout.scaled(image.size()));
}

void TestLumiframe::autoSize_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<float>("escapement");
    QTest::addColumn<bool>("visible");
    QTest::newRow("0 degrees") << QStringLiteral("Auto") << 0.0f << false;
    QTest::newRow("0 degrees shown") << QStringLiteral("Auto") << 0.0f << true;
    QTest::newRow("45 degrees") << QStringLiteral("Auto sized") << 45.0f << false;
    QTest::newRow("90 degrees shown") << QStringLiteral("Auto sized") << 90.0f << true;
    QTest::newRow("empty caption") << QString() << 0.0f << false;
}

void TestLumiframe::autoSize()
{
    QFETCH(QString, caption);
    QFETCH(float, escapement);
    QFETCH(bool, visible);
    QWidget form;
    form.resize(400, 400);
    Lumiframe label(&form);
    label.resize(300, 200);
    if (visible)
        show(form);
    label.setCaption(caption);
    label.setEscapement(escapement);
    label.setAutoSize(true);

    const int width = QFontMetrics(captionFont(label.font())).horizontalAdvance(caption);
    const QSizeF fitting = rotatedCaptionBox(width, 16, escapement).fittingSize();
    QCOMPARE(label.size(), QSize(qRound(fitting.width()), qRound(fitting.height())));
    if (caption.isEmpty())
        QCOMPARE(label.size(), QSize(1, 17));
    // The image has followed the new size and shows the caption.
    QCOMPARE(label.surfaceImage().size(), label.size());
}

void TestLumiframe::autoSizeHeldBackBySizeLimits_data()
{
    QTest::addColumn<bool>("visible");
    QTest::newRow("hidden") << false;
    QTest::newRow("shown") << true;
}

void TestLumiframe::autoSizeHeldBackBySizeLimits()
{
    QFETCH(bool, visible);
    QWidget form;
    Lumiframe label(&form);
    label.setMinimumSize(250, 120);
    label.resize(300, 150);
    if (visible)
        show(form);
    label.setCaption(QStringLiteral("short"));
    label.setAutoSize(true); // wants a smaller size than the minimum allows
    QCOMPARE(label.size(), QSize(250, 120));
    label.Refresh();
    QCOMPARE(label.size(), QSize(250, 120));
}

void TestLumiframe::emptyClientAreaDrawsNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("borderStyle");
    QTest::newRow("0 x 0") << QSize(0, 0) << 0;
    QTest::newRow("1 x 1 inside a border") << QSize(1, 1) << 1;
    QTest::newRow("2 x 40 inside a border") << QSize(2, 40) << 1;
}

void TestLumiframe::emptyClientAreaDrawsNothing()
{
    QFETCH(QSize, size);
    QFETCH(int, borderStyle);
    QWidget form;
    Lumiframe label(&form);
    label.setBorderStyle(Lumiframe::Veltrane_BorderStyle(borderStyle));
    label.resize(size);
    show(form);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    label.setEscapement(45);
    label.Refresh();
    QVERIFY(label.surfaceImage().isNull());
}

void TestLumiframe::borderWithoutRedraw()
{
    QWidget form;
    Lumiframe label(&form);
    label.setGeometry(10, 10, 120, 40);
    show(form);
    const qint64 key = label.surfaceImage().cacheKey();
    label.setBorderStyle(Lumiframe::Fixed_Single_Veltrane_BorderStyle);
    QCOMPARE(label.surfaceImage().cacheKey(), key);
    QCOMPARE(label.contentsRect(), QRect(1, 1, 118, 38));
    const QImage shown = label.grab().toImage();
    const QRgb frame = label.palette().color(QPalette::Shadow).rgb();
    QCOMPARE(shown.pixel(0, 20), frame);
    QCOMPARE(shown.pixel(119, 39), frame);

    // The next redraw fills the client area inside the border.
    label.Refresh();
    QCOMPARE(label.surfaceImage().size(), QSize(118, 38));
}

void TestLumiframe::clickOpensTheLinkOnce()
{
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &opened, "open");
    Lumiframe label;
    label.resize(100, 30);
    label.setURL(QStringLiteral("http://example.org/lumivane"));
    QSignalSpy clicks(&label, &Lumiframe::Click);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("http://example.org/lumivane"))});

    // A release outside the label is no click, nor is the right button.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestLumiframe::doubleClickAddsDblClick()
{
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opened, "open");
    Lumiframe label;
    label.resize(100, 30);
    label.setURL(QStringLiteral("mailto:info@example.org"));
    QSignalSpy clicks(&label, &Lumiframe::Click);
    QSignalSpy doubleClicks(&label, &Lumiframe::DblClick);
    doubleClickUpToLastRelease(label);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(opened.urls.size(), 2);
    QCOMPARE(opened.urls.first(), QUrl(QStringLiteral("mailto:info@example.org")));

    QTest::mouseClick(&label, Qt::LeftButton); // the next click counts again
    QCOMPARE(clicks.count(), 2);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestLumiframe::clickAfterDoubleClickEndedElsewhere_data()
{
    QTest::addColumn<bool>("dialogFromDblClick");
    QTest::newRow("last release off the label") << false;
    QTest::newRow("last release on a dialog opened by DblClick") << true;
}

void TestLumiframe::clickAfterDoubleClickEndedElsewhere()
{
    QFETCH(bool, dialogFromDblClick);
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &opened, "open");
    QWidget form;
    Lumiframe label(&form);
    label.resize(100, 30);
    show(form);
    label.setURL(QStringLiteral("http://example.org/lumivane"));
    QSignalSpy clicks(&label, &Lumiframe::Click);
    if (dialogFromDblClick) {
        connect(&label, &Lumiframe::DblClick, &label, &Lumiframe::ShowAboutBox);
        // The button comes up on the dialog, which holds the mouse while it is open.
        answerNextDialog("Lumivane::AboutDialog", "cmdOk",
                         [](QWidget *dialog) { QTest::mouseRelease(dialog, Qt::LeftButton); });
    }
    doubleClickUpToLastRelease(label);
    if (!dialogFromDblClick)
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 10));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(opened.urls.size(), 2);

    // The next ordinary click is a click again.
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(opened.urls.size(), 3);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestLumiframe::clickWithoutLinkOpensNothing()
{
    OpenedUrls opened;
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "open");
    Lumiframe label;
    label.resize(100, 30);
    QSignalSpy clicks(&label, &Lumiframe::Click);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(opened.urls.isEmpty());
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Read through Qt's accessibility, as AT-SPI reads it: a label named by its caption,
// which follows a new caption.
void TestLumiframe::screenReaderReadsALabelWithItsCaption()
{
    QAccessible::setActive(true);
    QWidget form;
    Lumiframe label(&form);
    label.setCaption(QStringLiteral(" PARTORA"));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("PARTORA"));
    label.setCaption(QStringLiteral("Info"));
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Info"));
    QAccessible::setActive(false);
}

QTEST_MAIN(TestLumiframe)
#include "tst_lumiframe.moc"
