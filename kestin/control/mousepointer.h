// The mouse pointer kinds a host sets by number (0 default … 15 size all, 99 own icon)
// as Qt cursors.
#pragma once

#include <QCursor>
#include <QPixmap>

#include <optional>

namespace Kestin {

// The cursor of a pointer kind; kind 99 shows icon (the default cursor without one).
// Nothing for kind 0: the widget keeps its own.
std::optional<QCursor> cursorForMousePointer(int kind, const QPixmap &icon);

} // namespace Kestin
