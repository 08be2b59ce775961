// Reading the number at the start of a text.
#include "platform/leadingnumber.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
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

DecimalNumber ReadLeadingNumber(const QString &text, Exponent exponentRule)
{
    const QString s = squeezed(text);
    DecimalNumber number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        number.negative = s[i] == u'-';
        ++i;
    }
    QString digits;
    int fractionDigits = 0;
    while (i < s.size() && isDigit(s[i]))
        digits += s[i++];
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            digits += s[i++];
            ++fractionDigits;
        }
    }
    long long exponent = 0;
    if (exponentRule == Exponent::Read && !digits.isEmpty() && i < s.size()
        && QStringLiteral("EeDd").contains(s[i])) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            negativeExponent = s[j] == u'-';
            ++j;
        }
        // Very long exponents saturate; such a number is out of every range anyway.
        while (j < s.size() && isDigit(s[j])) {
            exponent = std::min(exponent * 10 + s[j].digitValue(), 100000LL);
            ++j;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    qsizetype firstSignificant = 0;
    while (firstSignificant < digits.size() && digits[firstSignificant] == u'0')
        ++firstSignificant;
    number.digits = digits.mid(firstSignificant);
    number.exponent = static_cast<int>(exponent - fractionDigits);
    if (number.digits.isEmpty()) {
        number.negative = false;
        number.exponent = 0;
    }
    return number;
}

double LeadingNumberValue(const QString &text, Exponent exponent)
{
    const DecimalNumber number = ReadLeadingNumber(text, exponent);
    if (number.digits.isEmpty())
        return 0.0;
    // Let the C library round the decimal text to the nearest double. The literal has
    // no decimal point, so the locale's cannot get in the way.
    const QString literal = number.digits + u'e' + QString::number(number.exponent);
    const double magnitude = std::strtod(literal.toLatin1().constData(), nullptr);
    return number.negative ? -magnitude : magnitude;
}
