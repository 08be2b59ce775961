// Redraws gradient labels of a few sizes and directions and prints how long one
// redraw takes: a label is drawn anew on every resize, so this is the cost of
// dragging a window edge.
//   lumiframe_bench [REPEATS]
// prints one line per case: direction=D size=WxH escapement=E microseconds=T
#include "lumivane/lumiframe.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Lumivane;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    Lumiframe label;
    for (const QSize size : {QSize(160, 32), QSize(640, 480), QSize(1920, 1080)}) {
        label.resize(size);
        for (const int direction : {0, 1, 2, 3}) {
            for (const float escapement : {0.0f, 45.0f}) {
                label.setDirection(Lumiframe::Veltrane_Direction(direction));
                label.setEscapement(escapement);
                QElapsedTimer timer;
                timer.start();
                for (int i = 0; i < repeats; ++i)
                    label.Refresh();
                std::printf("direction=%d size=%dx%d escapement=%g microseconds=%.1f\n", direction, size.width(),
                            size.height(), double(escapement), timer.nsecsElapsed() / 1000.0 / repeats);
            }
        }
    }
    return 0;
}
