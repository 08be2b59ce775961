// BevelLine on QFrame's own line shapes.
#include "partora/widgets/bevelline.h"

BevelLine::BevelLine(QWidget *parent)
    : QFrame(parent)
{
    // A new line is a sunken horizontal one. setOrientation changes only the shape, so the sunken
    // shadow stays.
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

Qt::Orientation BevelLine::orientation() const
{
    // Any frame shape other than VLine reads as horizontal.
    return frameShape() == QFrame::VLine ? Qt::Vertical : Qt::Horizontal;
}

void BevelLine::setOrientation(Qt::Orientation orientation)
{
    setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
}
