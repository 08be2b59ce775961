// Reading the number at the start of a text, the way every rule of the input control
// does it: blanks, tabs and line feeds are skipped anywhere, only "." is a decimal point,
// an exponent may follow (E or D), and a text without a number is worth 0.
#pragma once

#include <QString>

#include <optional>

namespace Kestin {

// The number at the start of a text written out as its decimal digits, so that callers
// can scale it exactly instead of through binary fractions.
struct DecimalNumber
{
    bool negative = false;
    QString digits;   // without leading zeros; empty for 0
    int exponent = 0; // the value is digits × 10^exponent
};

DecimalNumber ReadDecimalNumber(const QString &text);

// The numeric value of the number at the start of text.
double TextValue(const QString &text);

// The whole value of a text: TextValue rounded half to even, or nothing when the
// result does not fit Int.
template<typename Int>
std::optional<Int> WholeValue(const QString &text);

extern template std::optional<qint16> WholeValue<qint16>(const QString &);
extern template std::optional<qint32> WholeValue<qint32>(const QString &);

} // namespace Kestin
