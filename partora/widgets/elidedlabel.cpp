// Painting ElidedLabel's text, shortened in the middle when it does not fit.
#include "partora/widgets/elidedlabel.h"

#include <QPainter>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QFrame(parent)
{
}

void ElidedLabel::setText(const QString &text)
{
    m_text = text;
    // The text gets a tooltip only if it is wider than the contents area at the moment it is set.
    const bool elided = fontMetrics().horizontalAdvance(text) > contentsRect().width();
    setToolTip(elided ? text : QString());
    update();
}

QSize ElidedLabel::sizeHint() const
{
    // The preferred size is the whole text on one line, so a layout that can give that much room
    // needs no elision.
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // Elision is worked out again at every paint, so it follows the current width. The middle of
    // the text is cut, which keeps both its start and its end visible.
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideMiddle, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}
