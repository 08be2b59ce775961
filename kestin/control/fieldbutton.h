// The button at the right edge of the input control (Picture1): a picture without a
// border that never takes the focus. It shows one of the library's pictures by number,
// drawn for the screen it is on, or a picture of the host's own, greyed while the
// control is disabled. What a press means is the control's: the button only reports
// the mouse, in pixels from its top-left corner.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace Kestin {

// What the button shows: a library picture (its number), a picture of the host's own,
// or nothing.
struct ButtonFace
{
    int bitmap = 0;
    QPixmap own;

    bool isNull() const { return bitmap == 0 && own.isNull(); }
    bool operator==(const ButtonFace &other) const;
};

class FieldButton : public QWidget
{
    Q_OBJECT

public:
    explicit FieldButton(QWidget *parent = nullptr);

    ButtonFace face() const { return m_face; }
    // Shows face; a face equal to the one shown changes nothing.
    void setFace(const ButtonFace &face);

signals:
    void mouseDown(Qt::MouseButton button, QPoint position);
    // buttons: the mouse buttons held while it moves.
    void mouseMove(Qt::MouseButtons buttons, QPoint position);
    void mouseUp(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ButtonFace m_face;
};

} // namespace Kestin
