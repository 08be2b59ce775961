// The input control's button.
#include "kestin/control/fieldbutton.h"

#include "kestin/control/buttonpictures.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Kestin {

bool ButtonFace::operator==(const ButtonFace &other) const
{
    // Pictures are compared as the same picture, not as the same pixels.
    return bitmap == other.bitmap && own.cacheKey() == other.own.cacheKey();
}

FieldButton::FieldButton(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Moves without a mouse button held matter too: they keep the field's selection.
    setMouseTracking(true);
}

void FieldButton::setFace(const ButtonFace &face)
{
    if (face == m_face)
        return;
    m_face = face;
    update();
}

void FieldButton::paintEvent(QPaintEvent *)
{
    QPixmap picture = m_face.bitmap != 0
        ? buttonBitmap(m_face.bitmap, palette(), height(), devicePixelRatioF())
        : m_face.own;
    if (picture.isNull())
        return;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }
    QPainter(this).drawPixmap(0, 0, picture);
}

void FieldButton::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position().toPoint());
}

void FieldButton::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), event->position().toPoint());
}

void FieldButton::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->position().toPoint());
}

} // namespace Kestin
