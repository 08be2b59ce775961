// Amounts as the input control shows them: a decimal comma, a fixed number of decimals
// and no thousands separators. Between the parts of the library an amount travels as a
// whole count of its smallest unit (the amount times 10 to the power of the decimals).
// That count is 64-bit, so every amount that fits a 12-character amount field is exact.
#pragma once

#include <QString>

#include <optional>

namespace Kestin {

// The amount written in text (decimal comma or point) as a count of its smallest unit
// with the given decimals, a half rounded up (towards zero for negative amounts, as
// -0.5 + 0.5 rounded down is 0). An empty text is 0. Nothing when the count does not
// fit 64 bits.
std::optional<qint64> ScaleBetrag(const QString &text, int decimals);

// A count of the smallest unit written with the given decimals: 1250 gives "12,50".
QString FormatBetrag(qint64 smallestUnits, int decimals);

// The amount in text written with the given decimals: "12,5" gives "12,50", "3" gives
// "3,00". With no decimals the amount is cut to its whole part ("12,7" gives "12").
// A text whose amount cannot be carried (beyond 64 bits) comes back unchanged, so a
// field keeps what the user typed instead of showing a different amount.
QString FormatBetrag(const QString &text, int decimals);

} // namespace Kestin
