// Mouse pointer kinds as Qt cursors.
#include "kestin/control/mousepointer.h"

namespace Kestin {

std::optional<QCursor> cursorForMousePointer(int kind, const QPixmap &icon)
{
    // Maps the host's pointer numbers to Qt shapes; kinds 5 and 15 both give the size-all cursor.
    switch (kind) {
    case 1: return QCursor(Qt::ArrowCursor);
    case 2: return QCursor(Qt::CrossCursor);
    case 3: return QCursor(Qt::IBeamCursor);
    case 4: return QCursor(Qt::ArrowCursor); // "icon": a small square in its time
    case 5: return QCursor(Qt::SizeAllCursor);
    case 6: return QCursor(Qt::SizeBDiagCursor);
    case 7: return QCursor(Qt::SizeVerCursor);
    case 8: return QCursor(Qt::SizeFDiagCursor);
    case 9: return QCursor(Qt::SizeHorCursor);
    case 10: return QCursor(Qt::UpArrowCursor);
    case 11: return QCursor(Qt::WaitCursor);
    case 12: return QCursor(Qt::ForbiddenCursor);
    case 13: return QCursor(Qt::BusyCursor);
    case 14: return QCursor(Qt::WhatsThisCursor);
    case 15: return QCursor(Qt::SizeAllCursor);
    // Kind 99 without an icon falls back to the arrow, so it still yields a cursor.
    case 99: return icon.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(icon);
    // Kind 0 and any unknown number yield nothing, and applyPointer then gives the editor the
    // I-beam.
    default: return std::nullopt;
    }
}

} // namespace Kestin
