// The hover look of HoverButton.
#include "partora/widgets/hoverbutton.h"

#include <QEnterEvent>

HoverButton::HoverButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    // Return and Enter press the focused button, as Space does, in every window.
    setAutoDefault(true);
}

HoverButton::HoverButton(const QString &text, QWidget *parent)
    : HoverButton(parent)
{
    setText(text);
}

void HoverButton::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
    if (m_hovered)
        showHover(true);
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    if (isEnabled())
        showHover(true);
}

void HoverButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    showHover(false);
}

void HoverButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        showHover(false);
}

void HoverButton::showHover(bool hovered)
{
    m_hovered = hovered;
    QFont bold = font();
    bold.setBold(hovered);
    setFont(bold);
    // Only the enabled look changes: a disabled caption keeps the palette's disabled colour.
    QPalette palette = this->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, hovered ? m_hoverColor : QPalette().color(group, QPalette::ButtonText));
    setPalette(palette);
}
