// The gradient label: its properties, persistence, redraw and link.
#include "lumivane/lumiframe.h"

#include "lumivane/aboutdialog.h"
#include "lumivane/gradientpainting.h"
#include "lumivane/lumiframeaccessible.h"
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

const QString Lumiframe::DefaultCaption = QStringLiteral(" Marrowby Orvenna");
const QString Lumiframe::DefaultURL;

Lumiframe::Lumiframe(QWidget *parent)
    : QWidget(parent)
{
    initProperties();
    InstallLumiframeAccessibility();
}

Lumiframe::~Lumiframe() = default;

void Lumiframe::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    markChanged(QStringLiteral("Caption"));
    redraw();
}

void Lumiframe::setURL(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    markChanged(QStringLiteral("URL"));
}

void Lumiframe::setStartColor(int color)
{
    if (color == m_startColor)
        return;
    m_startColor = color;
    redraw();
    markChanged(QStringLiteral("StartColor"));
}

void Lumiframe::setEndColor(int color)
{
    if (color == m_endColor)
        return;
    m_endColor = color;
    redraw();
    markChanged(QStringLiteral("EndColor"));
}

void Lumiframe::setDirection(Veltrane_Direction direction)
{
    if (static_cast<qint16>(direction) == m_direction)
        return;
    m_direction = static_cast<qint16>(direction);
    redraw();
    markChanged(QStringLiteral("Direction"));
}

void Lumiframe::setEscapement(float degrees)
{
    if (degrees == m_escapement)
        return;
    m_escapement = degrees;
    markChanged(QStringLiteral("Escapement"));
    redraw();
}

void Lumiframe::setHAlignment(Veltrane_HAlignment alignment)
{
    if (alignment == m_hAlignment)
        return;
    m_hAlignment = alignment;
    markChanged(QStringLiteral("HAlignment"));
    redraw();
}

void Lumiframe::setVAlignment(Veltrane_VAlignment alignment)
{
    if (alignment == m_vAlignment)
        return;
    m_vAlignment = alignment;
    markChanged(QStringLiteral("VAlignment"));
    redraw();
}

void Lumiframe::setAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    markChanged(QStringLiteral("AutoSize"));
    redraw();
}

void Lumiframe::setForeColor(int color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    markChanged(QStringLiteral("ForeColor"));
    redraw();
}

void Lumiframe::setBorderStyle(Veltrane_BorderStyle style)
{
    if (static_cast<qint16>(style) == m_borderStyle)
        return;
    m_borderStyle = static_cast<qint16>(style);
    applyBorderStyle();
    markChanged(QStringLiteral("BorderStyle"));
}

void Lumiframe::initProperties()
{
    m_startColor = DefaultStartColor;
    m_endColor = DefaultEndColor;
    m_direction = DefaultDirection;
    m_loading = true;
    setFont(newlyPlacedFont());
    m_autoSize = DefaultAutoSize;
    m_caption = DefaultCaption;
    m_hAlignment = DefaultHAlignment;
    m_vAlignment = DefaultVAlignment;
    m_escapement = DefaultEscapement;
    m_url = DefaultURL;
    m_loading = false;
    redraw();
}

void Lumiframe::readProperties(const PropertyBag &bag)
{
    m_startColor = bag.read(QStringLiteral("StartColor"), DefaultStartColor);
    m_endColor = bag.read(QStringLiteral("EndColor"), DefaultEndColor);
    m_direction = bag.read(QStringLiteral("Direction"), qint16(DefaultDirection));
    redraw();
    m_loading = true;
    // A font with nothing set leaves the label with its container's font.
    setFont(bag.read(QStringLiteral("Font"), QFont()));
    m_autoSize = bag.read(QStringLiteral("AutoSize"), DefaultAutoSize);
    m_caption = bag.read(QStringLiteral("Caption"), DefaultCaption);
    m_hAlignment = Veltrane_HAlignment(bag.read(QStringLiteral("HAlignment"), qint32(DefaultHAlignment)));
    m_vAlignment = Veltrane_VAlignment(bag.read(QStringLiteral("VAlignment"), qint32(DefaultVAlignment)));
    m_escapement = bag.read(QStringLiteral("Escapement"), DefaultEscapement);
    m_foreColor = bag.read(QStringLiteral("ForeColor"), DefaultForeColor);
    m_borderStyle = bag.read(QStringLiteral("BorderStyle"), qint16(DefaultBorderStyle));
    applyBorderStyle();
    m_url = bag.read(QStringLiteral("URL"), DefaultURL);
    m_loading = false;
    redraw();
}

void Lumiframe::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("StartColor"), m_startColor, DefaultStartColor);
    bag.write(QStringLiteral("EndColor"), m_endColor, DefaultEndColor);
    bag.write(QStringLiteral("Direction"), m_direction, qint16(DefaultDirection));
    bag.write(QStringLiteral("Font"), font(), ambientFont(this));
    bag.write(QStringLiteral("AutoSize"), m_autoSize, DefaultAutoSize);
    bag.write(QStringLiteral("Caption"), m_caption, DefaultCaption);
    bag.write(QStringLiteral("HAlignment"), qint32(m_hAlignment), qint32(DefaultHAlignment));
    bag.write(QStringLiteral("VAlignment"), qint32(m_vAlignment), qint32(DefaultVAlignment));
    bag.write(QStringLiteral("Escapement"), m_escapement, DefaultEscapement);
    bag.write(QStringLiteral("ForeColor"), m_foreColor, DefaultForeColor);
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle, qint16(DefaultBorderStyle));
    bag.write(QStringLiteral("URL"), m_url, DefaultURL);
}

QSize Lumiframe::sizeHint() const
{
    return twipsToPixels(QSize(2400, 480));
}

void Lumiframe::Refresh()
{
    redraw();
}

void Lumiframe::ExecuteUrl()
{
    // A plain file name is a document in the current folder when one of that name
    // exists there; anything else is taken as a web or mail address.
    QDesktopServices::openUrl(QUrl::fromUserInput(m_url, QDir::currentPath()));
}

void Lumiframe::ShowAboutBox()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void Lumiframe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_surface);
    if (m_borderStyle == Fixed_Single_Veltrane_BorderStyle) {
        painter.setPen(colorFromOleColor(SystemColor::WindowFrame, palette()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Lumiframe::resizeEvent(QResizeEvent *event)
{
    // Qt also reports a new border (contents margins) as a resize to the same size;
    // only a change of the control's size redraws.
    if (event->size() != event->oldSize())
        redraw();
}

void Lumiframe::changeEvent(QEvent *event)
{
    // A new font (given as Font or taken from the container) shows at once; while the
    // properties are being given, the final redraw shows it.
    if (event->type() == QEvent::FontChange && !m_loading) {
        markChanged(QStringLiteral("Font"));
        redraw();
    }
    QWidget::changeEvent(event);
}

void Lumiframe::mousePressEvent(QMouseEvent *event)
{
    // A press starts a new click. The release that ended the last double-click may
    // never have come here: it happened off the label, or while a dialog opened from
    // DblClick held the mouse.
    m_releaseEndsDoubleClick = false;
    QWidget::mousePressEvent(event);
}

void Lumiframe::mouseReleaseEvent(QMouseEvent *event)
{
    const bool endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);
    if (endsDoubleClick || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    respondToClick(&Lumiframe::Click);
}

void Lumiframe::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_releaseEndsDoubleClick = true;
    respondToClick(&Lumiframe::DblClick);
}

void Lumiframe::respondToClick(void (Lumiframe::*clickEvent)())
{
    emit (this->*clickEvent)();
    if (!m_url.isEmpty())
        ExecuteUrl();
}

void Lumiframe::applyBorderStyle()
{
    const int margin = m_borderStyle == Fixed_Single_Veltrane_BorderStyle ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void Lumiframe::redraw()
{
    // A label smaller than its border has an empty client area. The image has a pixel
    // for every device pixel of the screen, so that the caption stays sharp where one
    // pixel of the layout is more than one on the screen; the painter draws on it in
    // layout pixels.
    const QSize clientSize = contentsRect().size().expandedTo(QSize(0, 0));
    const qreal ratio = devicePixelRatioF();
    const QSize imageSize = clientSize * ratio;
    if (m_surface.size() != imageSize || m_surface.devicePixelRatio() != ratio) {
        m_surface = QImage(imageSize, QImage::Format_RGB32);
        m_surface.setDevicePixelRatio(ratio);
    }
    m_surface.fill(colorFromOleColor(SystemColor::ButtonFace, palette()));
    drawGradient(m_surface, rgbOleColor(m_startColor, palette()), rgbOleColor(m_endColor, palette()), m_direction);
    update();
    if (m_loading)
        return;

    const QFont font = captionFont(this->font());
    const float fontSize = static_cast<float>(this->font().pointSizeF() > 0 ? this->font().pointSizeF()
                                                                           : this->font().pixelSize());
    CaptionBox box = rotatedCaptionBox(QFontMetrics(font).horizontalAdvance(m_caption), fontSize, m_escapement);

    if (m_autoSize) {
        const QSize fitting(int(roundHalfEven(box.fittingSize().width())),
                            int(roundHalfEven(box.fittingSize().height())));
        const QSize before = size();
        resize(fitting); // may be held back by the label's minimum or maximum size
        // A visible label has redrawn itself at the new size by now (a nested redraw);
        // a hidden one gets its resize event only when shown, so it redraws now.
        if (size() != before && testAttribute(Qt::WA_PendingResizeEvent))
            redraw();
    }

    alignCaptionBox(box, clientSize.width(), clientSize.height(), m_hAlignment, m_vAlignment);
    printCaption(m_surface, m_caption, font, escapementTenths(m_escapement), box.captionOrigin(),
                 colorFromOleColor(m_foreColor, palette()));
}

} // namespace Lumivane
