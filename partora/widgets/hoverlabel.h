// A one-line label on a horizontal two-colour gradient (or on the window's background
// when the gradient is off), whose text changes colour while the mouse is over it.
#pragma once

#include <QColor>
#include <QLabel>

class HoverLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool gradient READ hasGradient WRITE setGradient)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)

public:
    explicit HoverLabel(QWidget *parent = nullptr);

    bool hasGradient() const { return m_gradient; }
    void setGradient(bool on);
    // The gradient runs from startColor at the left to endColor at the right.
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color);

    bool isHovered() const { return m_hovered; }
    // The colour the text shows now.
    QColor shownTextColor() const { return m_hovered ? m_hoverColor : m_textColor; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showTextColor();

    bool m_gradient = true;
    QColor m_startColor = Qt::white;
    QColor m_endColor = Qt::blue;
    QColor m_textColor = Qt::white;
    QColor m_hoverColor = Qt::red;
    bool m_hovered = false;
};
