// Reading the number at the start of a text, the one way every rule of the system does
// it: blanks, tabs and line feeds are skipped anywhere in the text; an optional sign,
// digits and "." with more digits are read whatever the locale (only "." is a decimal
// point, a "," ends the number); reading stops at the first character that cannot
// continue the number; and a text that does not start with a number is worth 0.
//
// The rules differ in one point only, which each caller names: whether an exponent
// (E or D, an optional sign and digits, as in "1e3" or "25D-1") continues the number.
// The input control's rules read it; the piece size stops before it, so that "1e3"
// there is 1.
#pragma once

#include <QString>

enum class Exponent {
    NotRead, // "1e3" is 1
    Read,    // "1e3" is 1000
};

// The number at the start of a text written out as its decimal digits, so that callers
// can scale it exactly instead of through binary fractions.
struct DecimalNumber
{
    bool negative = false;
    QString digits;   // without leading zeros; empty for 0
    int exponent = 0; // the value is digits × 10^exponent
};

DecimalNumber ReadLeadingNumber(const QString &text, Exponent exponent);

// The value of the number at the start of text, the nearest double to it.
double LeadingNumberValue(const QString &text, Exponent exponent);
