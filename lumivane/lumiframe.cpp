// The gradient label: its properties, persistence, redraw and link.
#include "lumivane/lumiframe.h"

#include "lumivane/aboutdialog.h"
#include "lumivane/gradientpainting.h"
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

Lumiframe::Lumiframe(QWidget *parent)
    : QWidget(parent)
{
    initProperties();
}

Lumiframe::~Lumiframe() = default;

void Lumiframe::setCaption(const QString &caption)
{
    m_caption = caption;
    markChanged(QStringLiteral("Caption"));
    redraw();
}

void Lumiframe::setURL(const QString &url)
{
    m_url = url;
    markChanged(QStringLiteral("URL"));
}

void Lumiframe::setStartColor(int color)
{
    m_startColor = color;
    redraw();
    markChanged(QStringLiteral("StartColor"));
}

void Lumiframe::setEndColor(int color)
{
    m_endColor = color;
    redraw();
    markChanged(QStringLiteral("EndColor"));
}

void Lumiframe::setDirection(Veltrane_Direction direction)
{
    m_direction = static_cast<qint16>(direction);
    redraw();
    markChanged(QStringLiteral("Direction"));
}

void Lumiframe::setEscapement(float degrees)
{
    m_escapement = degrees;
    markChanged(QStringLiteral("Escapement"));
    redraw();
}

void Lumiframe::setHAlignment(Veltrane_HAlignment alignment)
{
    m_hAlignment = alignment;
    markChanged(QStringLiteral("HAlignment"));
    redraw();
}

void Lumiframe::setVAlignment(Veltrane_VAlignment alignment)
{
    m_vAlignment = alignment;
    markChanged(QStringLiteral("VAlignment"));
    redraw();
}

void Lumiframe::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    markChanged(QStringLiteral("AutoSize"));
    redraw();
}

void Lumiframe::setForeColor(int color)
{
    m_foreColor = color;
    markChanged(QStringLiteral("ForeColor"));
    redraw();
}

void Lumiframe::setBorderStyle(Veltrane_BorderStyle style)
{
    m_borderStyle = static_cast<qint16>(style);
    applyBorderStyle();
    markChanged(QStringLiteral("BorderStyle"));
}

void Lumiframe::initProperties()
{
    m_startColor = DefaultStartColor;
    m_endColor = DefaultEndColor;
    m_direction = Top_To_Bottom_Veltrane_Direction;
    m_loading = true;
    setFont(newlyPlacedFont());
    m_autoSize = false;
    m_caption = DefaultCaption;
    m_hAlignment = Left_Veltrane_HAlign;
    m_vAlignment = Top_Veltrane_VAlign;
    m_escapement = 0;
    m_url.clear();
    m_loading = false;
    redraw();
}

void Lumiframe::readProperties(const PropertyBag &bag)
{
    m_startColor = bag.read(QStringLiteral("StartColor"), DefaultStartColor);
    m_endColor = bag.read(QStringLiteral("EndColor"), DefaultEndColor);
    m_direction = bag.read(QStringLiteral("Direction"), qint16(Top_To_Bottom_Veltrane_Direction));
    redraw();
    m_loading = true;
    // A font with nothing set leaves the label with its container's font.
    setFont(bag.read(QStringLiteral("Font"), QFont()));
    m_autoSize = bag.read(QStringLiteral("AutoSize"), false);
    m_caption = bag.read(QStringLiteral("Caption"), DefaultCaption);
    m_hAlignment = Veltrane_HAlignment(bag.read(QStringLiteral("HAlignment"), qint32(Left_Veltrane_HAlign)));
    m_vAlignment = Veltrane_VAlignment(bag.read(QStringLiteral("VAlignment"), qint32(Top_Veltrane_VAlign)));
    m_escapement = bag.read(QStringLiteral("Escapement"), 0.0f);
    m_foreColor = bag.read(QStringLiteral("ForeColor"), DefaultForeColor);
    m_borderStyle = bag.read(QStringLiteral("BorderStyle"), qint16(None_Veltrane_BorderStyle));
    applyBorderStyle();
    m_url = bag.read(QStringLiteral("URL"), QString());
    m_loading = false;
    redraw();
}

void Lumiframe::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("StartColor"), m_startColor, DefaultStartColor);
    bag.write(QStringLiteral("EndColor"), m_endColor, DefaultEndColor);
    bag.write(QStringLiteral("Direction"), m_direction, qint16(Top_To_Bottom_Veltrane_Direction));
    bag.write(QStringLiteral("Font"), font(), ambientFont(this));
    bag.write(QStringLiteral("AutoSize"), m_autoSize, false);
    bag.write(QStringLiteral("Caption"), m_caption, DefaultCaption);
    bag.write(QStringLiteral("HAlignment"), qint32(m_hAlignment), qint32(Left_Veltrane_HAlign));
    bag.write(QStringLiteral("VAlignment"), qint32(m_vAlignment), qint32(Top_Veltrane_VAlign));
    bag.write(QStringLiteral("Escapement"), m_escapement, 0.0f);
    bag.write(QStringLiteral("ForeColor"), m_foreColor, DefaultForeColor);
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle, qint16(None_Veltrane_BorderStyle));
    bag.write(QStringLiteral("URL"), m_url, QString());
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

void Lumiframe::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (std::exchange(m_releaseEndsDoubleClick, false))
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
    // A label smaller than its border has an empty client area.
    const QSize clientSize = contentsRect().size().expandedTo(QSize(0, 0));
    if (m_surface.size() != clientSize)
        m_surface = QImage(clientSize, QImage::Format_RGB32);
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

    alignCaptionBox(box, m_surface.width(), m_surface.height(), m_hAlignment, m_vAlignment);
    printCaption(m_surface, m_caption, font, escapementTenths(m_escapement), box.captionOrigin(),
                 colorFromOleColor(m_foreColor, palette()));
}
