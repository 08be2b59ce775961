// The toolbar's picture buttons.
#include "kestin/popups/picturebutton.h"

#include <QPainter>

namespace Kestin {

PictureButton::PictureButton(ToolbarButton button, QSize size, QWidget *parent)
    : QAbstractButton(parent)
    , m_button(button)
    , m_size(size)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover); // repaint as the pointer comes and goes
    setFixedSize(size);
}

// Disabled outranks everything else, and pressed outranks hover.
PictureState PictureButton::pictureState() const
{
    if (!isEnabled())
        return PictureState::Disabled;
    if (isDown())
        return PictureState::Pressed;
    return underMouse() ? PictureState::Hover : PictureState::Normal;
}

// The size is fixed at construction, so layouts reserve exactly that room.
QSize PictureButton::sizeHint() const
{
    return m_size;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture is drawn fresh on each paint at the widget's current pixel ratio.
    painter.drawPixmap(0, 0, ToolbarPicture(m_button, pictureState(), size(), devicePixelRatioF(), *this));
}

} // namespace Kestin
