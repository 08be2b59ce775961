// A button of the phrase list's toolbar that shows one of its pictures: normal, hover
// while the pointer is over it, pressed while the left mouse button holds it down with
// the pointer inside (normal again when the pointer is dragged out, pressed when it
// returns), and disabled. It acts when the button is released over it, and never takes
// the focus, so the keys stay with the list.
#pragma once

#include "kestin/popups/toolbarpictures.h"

#include <QAbstractButton>

namespace Kestin {

class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(ToolbarButton button, QSize size, QWidget *parent);

    ToolbarButton button() const { return m_button; }
    // The picture the button shows now.
    PictureState pictureState() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ToolbarButton m_button;
    QSize m_size;
};

} // namespace Kestin
