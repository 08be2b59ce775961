// The gradient and the hover colour of HoverLabel.
#include "partora/widgets/hoverlabel.h"

#include <QLinearGradient>
#include <QPainter>

HoverLabel::HoverLabel(QWidget *parent)
    : QLabel(parent)
{
    // The text colour is put into the palette from the start, so the label shows the white default
    // text before any hover.
    showTextColor();
}

void HoverLabel::setGradient(bool on)
{
    // Every setter returns early when nothing changes, so no repaint or palette change happens.
    if (m_gradient == on)
        return;
    m_gradient = on;
    update();
}

void HoverLabel::setStartColor(const QColor &color)
{
    if (m_startColor == color)
        return;
    m_startColor = color;
    update();
}

void HoverLabel::setEndColor(const QColor &color)
{
    if (m_endColor == color)
        return;
    m_endColor = color;
    update();
}

void HoverLabel::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    // The text colours act through the palette's WindowText, which QLabel paints its text with.
    // The gradient colours are read only in paintEvent, which is why their setters call update()
    // instead.
    showTextColor();
}

void HoverLabel::setHoverColor(const QColor &color)
{
    if (m_hoverColor == color)
        return;
    m_hoverColor = color;
    showTextColor();
}

void HoverLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    // The flag is set before showTextColor because shownTextColor reads it.
    m_hovered = true;
    showTextColor();
}

void HoverLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    m_hovered = false;
    showTextColor();
}

void HoverLabel::paintEvent(QPaintEvent *event)
{
    // The gradient runs across the whole rectangle, from startColor at the left edge to endColor
    // at the right edge.
    if (m_gradient) {
        QPainter painter(this);
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, m_startColor);
        gradient.setColorAt(1, m_endColor);
        painter.fillRect(rect(), gradient);
    }
    // QLabel paints its text after the gradient, so the text lies on top of it.
    QLabel::paintEvent(event);
}

void HoverLabel::showTextColor()
{
    QPalette palette = this->palette();
    // The text colour is the hover colour while the mouse is over the label, and textColor
    // otherwise.
    palette.setColor(QPalette::WindowText, shownTextColor());
    setPalette(palette);
}
