// The enumerations of the input control's interface: its input formats and the
// alignments of its text, with the names hosts and property editors show.
#pragma once

#include "kestin/kestin_export.h"

#include <QObject>

namespace Kestin {

Q_NAMESPACE_EXPORT(KESTIN_EXPORT)

// With a fixed underlying type, so that a number a host sets is a value of the type
// even when it names no format; the setters refuse such numbers.
enum rsFormat : int {
    rsText = 0,
    rsCurrency = 1,
    rsDate = 2,
    rsDateShort = 3,
    rsNumeric = 4,
    rsTime = 5,
    rsTimeShort = 6,
    rsCounter = 7,
    rsUser = 8,
};
Q_ENUM_NS(rsFormat)

enum rsAlignment : int {
    rsLinks = 0,
    rsRechts = 1,
    rsZentriert = 2,
};
Q_ENUM_NS(rsAlignment)

} // namespace Kestin
