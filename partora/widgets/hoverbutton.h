// A push button whose caption turns bold and changes colour while the mouse is over it.
// It also keeps a button type number, the style value the windows set on it.
#pragma once

#include <QColor>
#include <QPushButton>

class HoverButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int buttonType READ buttonType WRITE setButtonType)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)

public:
    explicit HoverButton(QWidget *parent = nullptr);
    explicit HoverButton(const QString &text, QWidget *parent = nullptr);

    int buttonType() const { return m_buttonType; }
    void setButtonType(int type) { m_buttonType = type; }

    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color);

    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showHover(bool hovered);

    int m_buttonType = 0;
    QColor m_hoverColor{0x00, 0x00, 0xC0};
    bool m_hovered = false;
    bool m_restyling = false;
};
