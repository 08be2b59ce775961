// A separator drawn as a sunken 3-D line, horizontal unless made vertical.
#pragma once

#include <QFrame>

class BevelLine : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    explicit BevelLine(QWidget *parent = nullptr);

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
};
