// A separator drawn as a sunken 3-D line across the widget, horizontal when the widget
// is wider than high and vertical otherwise.
#pragma once

#include <QFrame>

class BevelLine : public QFrame
{
    Q_OBJECT

public:
    explicit BevelLine(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
