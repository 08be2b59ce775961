// Whole numbers written as the field texts of the input control: plain decimal digits
// with "-" in front of negative numbers and no grouping.
#pragma once

#include <QString>

namespace Kestin {

// value as text; a zero gives "0" when zeroAsText is on, else "".
QString NumText(qint64 value, bool zeroAsText = false);

// NumText(n, zero as "0") with "0" put in front until it has at least width characters.
QString ZeroPad(qint64 n, int width);

} // namespace Kestin
