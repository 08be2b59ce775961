// Reading the number at the start of a text.
#include "kestin/control/textvalue.h"

#include "platform/rounding.h"

#include <cmath>

namespace Kestin {

namespace {

// Only blank, tab and line feed are skipped; a carriage return or any other white space stays in
// the text and ends the number there.
bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text with every skipped character removed, so the scanner sees one run.
QString squeezed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isSkipped(c))
            out += c;
    return out;
}

} // namespace

DecimalNumber ReadDecimalNumber(const QString &text)
{
    // Skipped characters are removed before any parsing, so they may sit even inside the number:
    // "1 2.5" reads as 12.5 and "- 3" as -3.
    const QString s = squeezed(text);
    DecimalNumber number;
    qsizetype i = 0;
    // At most one sign is taken, so "+-3" stops after the plus with no digits and is worth 0.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        number.negative = s[i] == u'-';
        ++i;
    }
    QString digits;
    int fractionDigits = 0;
    // isDigit alone would also accept digits of other scripts; the check below 128 keeps only 0 to
    // 9.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
        digits += s[i++];
    // Fraction digits go into the same digit string, and fractionDigits counts them so that the
    // exponent can shift the point back later.
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            digits += s[i++];
            ++fractionDigits;
        }
    }
    long long exponent = 0;
    // An exponent letter counts only after at least one digit, so "E5" is worth 0; "3E" with
    // nothing after the letter leaves the exponent at 0 and reads as 3.
    if (!digits.isEmpty() && i < s.size() && QStringLiteral("EeDd").contains(s[i])) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            negativeExponent = s[j] == u'-';
            ++j;
        }
        // Very long exponents saturate; such a number is out of every range anyway.
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            // The cap keeps exponent * 10 far inside long long however many digits follow.
            exponent = std::min(exponent * 10 + s[j].digitValue(), 100000LL);
            ++j;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    // Only leading zeros are dropped; trailing ones stay, so "0.50" gives digits "50" with
    // exponent -2.
    qsizetype firstSignificant = 0;
    while (firstSignificant < digits.size() && digits[firstSignificant] == u'0')
        ++firstSignificant;
    number.digits = digits.mid(firstSignificant);
    // For example "12.5E3" gives digits "125", one fraction digit and exponent 3, so 125 × 10^2 =
    // 12500.
    number.exponent = static_cast<int>(exponent - fractionDigits);
    // Every zero ends in the same form: "-0.00" gives negative false, no digits and exponent 0.
    if (number.digits.isEmpty()) {
        number.negative = false;
        number.exponent = 0;
    }
    return number;
}

double TextValue(const QString &text)
{
    const DecimalNumber number = ReadDecimalNumber(text);
    if (number.digits.isEmpty())
        return 0.0;
    // Let the C library round the decimal text to the nearest double.
    const QString literal = number.digits + u'e' + QString::number(number.exponent);
    const double magnitude = std::strtod(literal.toLatin1().constData(), nullptr);
    return number.negative ? -magnitude : magnitude;
}

template<typename Int>
std::optional<Int> WholeValue(const QString &text)
{
    return roundHalfEvenTo<Int>(TextValue(text));
}

// Only these two types are instantiated here, matching the extern declarations in the header;
// WholeValue for any other Int has no definition to link against.
template std::optional<qint16> WholeValue<qint16>(const QString &);
template std::optional<qint32> WholeValue<qint32>(const QString &);

} // namespace Kestin
