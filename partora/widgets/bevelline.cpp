// BevelLine on QFrame's own line shapes.
#include "partora/widgets/bevelline.h"

BevelLine::BevelLine(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

void BevelLine::resizeEvent(QResizeEvent *event)
{
    setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}
