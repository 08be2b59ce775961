// Amounts between their text and their count of smallest units.
#include "kestin/rules/amounts.h"

#include "kestin/rules/textvalue.h"

#include <limits>

namespace Kestin {

namespace {

constexpr qint64 Largest = std::numeric_limits<qint64>::max();

// The digits as a whole number, or nothing when they do not fit.
std::optional<qint64> wholeNumber(const QString &digits)
{
    qint64 value = 0;
    for (QChar c : digits) {
        const int digit = c.digitValue();
        if (value > (Largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The amount text with its first decimal comma read as a decimal point.
QString withDecimalPoint(const QString &text)
{
    QString t = text;
    const qsizetype comma = t.indexOf(u',');
    if (comma >= 0)
        t[comma] = u'.';
    return t;
}

// floor(number × 10^shift), or floor(number × 10^shift + 0.5) when roundHalfUp is on.
std::optional<qint64> scaled(const DecimalNumber &number, int shift, bool roundHalfUp)
{
    if (number.digits.isEmpty())
        return 0;
    const long long exponent = static_cast<long long>(number.exponent) + shift;
    qint64 magnitude = 0;
    bool hasFraction = false;  // anything behind the decimal point
    bool fractionAboveHalf = false;
    bool fractionIsHalf = false;
    if (exponent >= 0) {
        if (exponent > 18)
            return std::nullopt;
        const auto whole = wholeNumber(number.digits + QString(exponent, u'0'));
        if (!whole)
            return std::nullopt;
        magnitude = *whole;
    } else {
        const qsizetype wholeDigits = number.digits.size() + exponent;
        const QString fraction = wholeDigits > 0 ? number.digits.mid(wholeDigits)
                                                 : QString(-wholeDigits, u'0') + number.digits;
        if (wholeDigits > 0) {
            const auto whole = wholeNumber(number.digits.left(wholeDigits));
            if (!whole)
                return std::nullopt;
            magnitude = *whole;
        }
        hasFraction = fraction.count(u'0') != fraction.size();
        const QString rest = fraction.mid(1);
        const bool restIsZero = rest.count(u'0') == rest.size();
        fractionIsHalf = fraction[0] == u'5' && restIsZero;
        fractionAboveHalf = fraction[0] > u'5' || (fraction[0] == u'5' && !restIsZero);
    }
    qint64 result;
    if (!number.negative) {
        // floor(a) or floor(a + 0.5)
        const bool up = roundHalfUp && (fractionAboveHalf || fractionIsHalf);
        if (up && magnitude == Largest)
            return std::nullopt;
        result = magnitude + (up ? 1 : 0);
    } else {
        // floor(-a) or floor(-a + 0.5): a half goes towards zero
        const bool away = roundHalfUp ? fractionAboveHalf : hasFraction;
        result = -magnitude - (away ? 1 : 0);
    }
    return result;
}

} // namespace

std::optional<qint64> ScaleBetrag(const QString &text, int decimals)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    return scaled(ReadLeadingNumber(withDecimalPoint(t), Exponent::Read), decimals, true);
}

QString FormatBetrag(qint64 smallestUnits, int decimals)
{
    const QString sign = smallestUnits < 0 ? QStringLiteral("-") : QString();
    // The magnitude as unsigned, so that the most negative count is written too.
    const quint64 magnitude = smallestUnits < 0 ? 0 - static_cast<quint64>(smallestUnits)
                                                : static_cast<quint64>(smallestUnits);
    QString digits = QString::number(magnitude).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u',');
    return sign + digits;
}

QString FormatBetrag(const QString &text, int decimals)
{
    const std::optional<qint64> units =
        decimals != 0 ? ScaleBetrag(text, decimals)
                      : scaled(ReadLeadingNumber(withDecimalPoint(text), Exponent::Read), 0, false);
    return units ? FormatBetrag(*units, decimals) : text;
}

} // namespace Kestin
