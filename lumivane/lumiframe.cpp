// The gradient label: its properties, persistence, redraw and link.
#include "lumivane/lumiframe.h"

#include "lumivane/aboutdialog.h"
#include "lumivane/gradientpainting.h"
#include "lumivane/lumiframeaccessible.h"
#include "platform/ambientproperties.h"
#include "platform/olecolor.h"
#include "platform/propertybag.h"
#include "platform/rounding.h"
#include "platform/twips.h"

#include <utility>

#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QUrl>

namespace Lumivane {

namespace {

// The font of a newly placed label. Every attribute is set, so that nothing of the
// container's font shows through.
QFont newlyPlacedFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(16);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

// What a label keeps: its properties, the loading flag and the image it shows.
class LumiframePrivate
{
public:
    explicit LumiframePrivate(Lumiframe *label)
        : q(label)
    {
    }

    void redraw();
    void applyBorderStyle();
    void markChanged(const QString &persistedName) { emit q->propertyChanged(persistedName); }
    void respondToClick(void (Lumiframe::*clickEvent)());

    Lumiframe *const q;
    QString caption = Lumiframe::DefaultCaption;
    QString url = Lumiframe::DefaultURL;
    qint32 startColor = Lumiframe::DefaultStartColor;
    qint32 endColor = Lumiframe::DefaultEndColor;
    qint16 direction = Lumiframe::DefaultDirection;
    float escapement = Lumiframe::DefaultEscapement;
    Lumiframe::Veltrane_HAlignment hAlignment = Lumiframe::DefaultHAlignment;
    Lumiframe::Veltrane_VAlignment vAlignment = Lumiframe::DefaultVAlignment;
    bool autoSize = Lumiframe::DefaultAutoSize;
    qint32 foreColor = Lumiframe::DefaultForeColor;
    qint16 borderStyle = Lumiframe::DefaultBorderStyle;
    // While set, a redraw paints the gradient only: the caption's properties are
    // still being given.
    bool loading = false;
    // The release that ends a double-click is not a click of its own. Cleared by every
    // press and every release, wherever it happens.
    bool releaseEndsDoubleClick = false;
    QImage surface;
};

const QString Lumiframe::DefaultCaption = QStringLiteral(" Marrowby Orvenna");
const QString Lumiframe::DefaultURL;

Lumiframe::Lumiframe(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<LumiframePrivate>(this))
{
    initProperties();
    InstallLumiframeAccessibility();
}

Lumiframe::~Lumiframe() = default;

QString Lumiframe::caption() const { return d->caption; }
QString Lumiframe::url() const { return d->url; }
int Lumiframe::startColor() const { return d->startColor; }
int Lumiframe::endColor() const { return d->endColor; }
Lumiframe::Veltrane_Direction Lumiframe::direction() const { return Veltrane_Direction(d->direction); }
float Lumiframe::escapement() const { return d->escapement; }
Lumiframe::Veltrane_HAlignment Lumiframe::hAlignment() const { return d->hAlignment; }
Lumiframe::Veltrane_VAlignment Lumiframe::vAlignment() const { return d->vAlignment; }
bool Lumiframe::autoSize() const { return d->autoSize; }
int Lumiframe::foreColor() const { return d->foreColor; }
Lumiframe::Veltrane_BorderStyle Lumiframe::borderStyle() const { return Veltrane_BorderStyle(d->borderStyle); }
const QImage &Lumiframe::surfaceImage() const { return d->surface; }

void Lumiframe::setCaption(const QString &caption)
{
    if (caption == d->caption)
        return;
    d->caption = caption;
    d->markChanged(QStringLiteral("Caption"));
    d->redraw();
}

void Lumiframe::setURL(const QString &url)
{
    if (url == d->url)
        return;
    d->url = url;
    d->markChanged(QStringLiteral("URL"));
}

void Lumiframe::setStartColor(int color)
{
    if (color == d->startColor)
        return;
    d->startColor = color;
    d->redraw();
    d->markChanged(QStringLiteral("StartColor"));
}

void Lumiframe::setEndColor(int color)
{
    if (color == d->endColor)
        return;
    d->endColor = color;
    d->redraw();
    d->markChanged(QStringLiteral("EndColor"));
}

void Lumiframe::setDirection(Veltrane_Direction direction)
{
    if (static_cast<qint16>(direction) == d->direction)
        return;
    d->direction = static_cast<qint16>(direction);
    d->redraw();
    d->markChanged(QStringLiteral("Direction"));
}

void Lumiframe::setEscapement(float degrees)
{
    if (degrees == d->escapement)
        return;
    d->escapement = degrees;
    d->markChanged(QStringLiteral("Escapement"));
    d->redraw();
}

void Lumiframe::setHAlignment(Veltrane_HAlignment alignment)
{
    if (alignment == d->hAlignment)
        return;
    d->hAlignment = alignment;
    d->markChanged(QStringLiteral("HAlignment"));
    d->redraw();
}

void Lumiframe::setVAlignment(Veltrane_VAlignment alignment)
{
    if (alignment == d->vAlignment)
        return;
    d->vAlignment = alignment;
    d->markChanged(QStringLiteral("VAlignment"));
    d->redraw();
}

void Lumiframe::setAutoSize(bool autoSize)
{
    if (autoSize == d->autoSize)
        return;
    d->autoSize = autoSize;
    d->markChanged(QStringLiteral("AutoSize"));
    d->redraw();
}

void Lumiframe::setForeColor(int color)
{
    if (color == d->foreColor)
        return;
    d->foreColor = color;
    d->markChanged(QStringLiteral("ForeColor"));
    d->redraw();
}

void Lumiframe::setBorderStyle(Veltrane_BorderStyle style)
{
    if (static_cast<qint16>(style) == d->borderStyle)
        return;
    d->borderStyle = static_cast<qint16>(style);
    d->applyBorderStyle();
    d->markChanged(QStringLiteral("BorderStyle"));
}

void Lumiframe::initProperties()
{
    d->startColor = DefaultStartColor;
    d->endColor = DefaultEndColor;
    d->direction = DefaultDirection;
    d->loading = true;
    setFont(newlyPlacedFont());
    d->autoSize = DefaultAutoSize;
    d->caption = DefaultCaption;
    d->hAlignment = DefaultHAlignment;
    d->vAlignment = DefaultVAlignment;
    d->escapement = DefaultEscapement;
    d->url = DefaultURL;
    d->loading = false;
    d->redraw();
}

void Lumiframe::readProperties(const PropertyBag &bag)
{
    d->startColor = bag.read(QStringLiteral("StartColor"), DefaultStartColor);
    d->endColor = bag.read(QStringLiteral("EndColor"), DefaultEndColor);
    d->direction = bag.read(QStringLiteral("Direction"), qint16(DefaultDirection));
    d->redraw();
    d->loading = true;
    // A font with nothing set leaves the label with its container's font.
    setFont(bag.read(QStringLiteral("Font"), QFont()));
    d->autoSize = bag.read(QStringLiteral("AutoSize"), DefaultAutoSize);
    d->caption = bag.read(QStringLiteral("Caption"), DefaultCaption);
    d->hAlignment = Veltrane_HAlignment(bag.read(QStringLiteral("HAlignment"), qint32(DefaultHAlignment)));
    d->vAlignment = Veltrane_VAlignment(bag.read(QStringLiteral("VAlignment"), qint32(DefaultVAlignment)));
    d->escapement = bag.read(QStringLiteral("Escapement"), DefaultEscapement);
    d->foreColor = bag.read(QStringLiteral("ForeColor"), DefaultForeColor);
    d->borderStyle = bag.read(QStringLiteral("BorderStyle"), qint16(DefaultBorderStyle));
    d->applyBorderStyle();
    d->url = bag.read(QStringLiteral("URL"), DefaultURL);
    d->loading = false;
    d->redraw();
}

void Lumiframe::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("StartColor"), d->startColor, DefaultStartColor);
    bag.write(QStringLiteral("EndColor"), d->endColor, DefaultEndColor);
    bag.write(QStringLiteral("Direction"), d->direction, qint16(DefaultDirection));
    bag.write(QStringLiteral("Font"), font(), ambientFont(this));
    bag.write(QStringLiteral("AutoSize"), d->autoSize, DefaultAutoSize);
    bag.write(QStringLiteral("Caption"), d->caption, DefaultCaption);
    bag.write(QStringLiteral("HAlignment"), qint32(d->hAlignment), qint32(DefaultHAlignment));
    bag.write(QStringLiteral("VAlignment"), qint32(d->vAlignment), qint32(DefaultVAlignment));
    bag.write(QStringLiteral("Escapement"), d->escapement, DefaultEscapement);
    bag.write(QStringLiteral("ForeColor"), d->foreColor, DefaultForeColor);
    bag.write(QStringLiteral("BorderStyle"), d->borderStyle, qint16(DefaultBorderStyle));
    bag.write(QStringLiteral("URL"), d->url, DefaultURL);
}

QSize Lumiframe::sizeHint() const
{
    return twipsToPixels(QSize(2400, 480));
}

void Lumiframe::Refresh()
{
    d->redraw();
}

void Lumiframe::ExecuteUrl()
{
    // A plain file name is a document in the current folder when one of that name
    // exists there; anything else is taken as a web or mail address.
    QDesktopServices::openUrl(QUrl::fromUserInput(d->url, QDir::currentPath()));
}

void Lumiframe::ShowAboutBox()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void Lumiframe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), d->surface);
    if (d->borderStyle == Fixed_Single_Veltrane_BorderStyle) {
        painter.setPen(colorFromOleColor(SystemColor::WindowFrame, palette()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Lumiframe::resizeEvent(QResizeEvent *event)
{
    // Qt also reports a new border (contents margins) as a resize to the same size;
    // only a change of the control's size redraws.
    if (event->size() != event->oldSize())
        d->redraw();
}

void Lumiframe::changeEvent(QEvent *event)
{
    // A new font (given as Font or taken from the container) shows at once; while the
    // properties are being given, the final redraw shows it.
    if (event->type() == QEvent::FontChange && !d->loading) {
        d->markChanged(QStringLiteral("Font"));
        d->redraw();
    }
    QWidget::changeEvent(event);
}

void Lumiframe::mousePressEvent(QMouseEvent *event)
{
    // A press starts a new click. The release that ended the last double-click may
    // never have come here: it happened off the label, or while a dialog opened from
    // DblClick held the mouse.
    d->releaseEndsDoubleClick = false;
    QWidget::mousePressEvent(event);
}

void Lumiframe::mouseReleaseEvent(QMouseEvent *event)
{
    const bool endsDoubleClick = std::exchange(d->releaseEndsDoubleClick, false);
    if (endsDoubleClick || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    d->respondToClick(&Lumiframe::Click);
}

void Lumiframe::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->releaseEndsDoubleClick = true;
    d->respondToClick(&Lumiframe::DblClick);
}

void LumiframePrivate::respondToClick(void (Lumiframe::*clickEvent)())
{
    emit (q->*clickEvent)();
    if (!url.isEmpty())
        q->ExecuteUrl();
}

void LumiframePrivate::applyBorderStyle()
{
    const int margin = borderStyle == Lumiframe::Fixed_Single_Veltrane_BorderStyle ? 1 : 0;
    q->setContentsMargins(margin, margin, margin, margin);
    q->update();
}

void LumiframePrivate::redraw()
{
    // A label smaller than its border has an empty client area. The image has a pixel
    // for every device pixel of the screen, so that the caption stays sharp where one
    // pixel of the layout is more than one on the screen; the painter draws on it in
    // layout pixels.
    const QSize clientSize = q->contentsRect().size().expandedTo(QSize(0, 0));
    const qreal ratio = q->devicePixelRatioF();
    const QSize imageSize = clientSize * ratio;
    if (surface.size() != imageSize || surface.devicePixelRatio() != ratio) {
        surface = QImage(imageSize, QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
    }
    surface.fill(colorFromOleColor(SystemColor::ButtonFace, q->palette()));
    drawGradient(surface, rgbOleColor(startColor, q->palette()), rgbOleColor(endColor, q->palette()), direction);
    q->update();
    if (loading)
        return;

    const QFont font = captionFont(q->font());
    const float fontSize = static_cast<float>(q->font().pointSizeF() > 0 ? q->font().pointSizeF()
                                                                           : q->font().pixelSize());
    CaptionBox box = rotatedCaptionBox(QFontMetrics(font).horizontalAdvance(caption), fontSize, escapement);

    if (autoSize) {
        const QSize fitting(int(roundHalfEven(box.fittingSize().width())),
                            int(roundHalfEven(box.fittingSize().height())));
        const QSize before = q->size();
        q->resize(fitting); // may be held back by the label's minimum or maximum size
        // A visible label has redrawn itself at the new size by now (a nested redraw);
        // a hidden one gets its resize event only when shown, so it redraws now.
        if (q->size() != before && q->testAttribute(Qt::WA_PendingResizeEvent))
            redraw();
    }

    alignCaptionBox(box, clientSize.width(), clientSize.height(), hAlignment, vAlignment);
    printCaption(surface, caption, font, escapementTenths(escapement), box.captionOrigin(),
                 colorFromOleColor(foreColor, q->palette()));
}

} // namespace Lumivane
