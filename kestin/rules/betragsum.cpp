// Adding amounts and whole numbers to a field's value.
#include "kestin/rules/betragsum.h"

#include "kestin/rules/amounts.h"
#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"

#include <QtNumeric>

#include <limits>

namespace Kestin {

namespace {

// The value of a text as the kind counts it: for amounts the count of the smallest
// unit, for whole numbers the rounded whole value; nothing when it is out of range.
std::optional<qint64> valueOf(const QString &text, const BetragKind &kind)
{
    // Amounts are rounded to the field's decimals with a half going up, and a blank text is worth
    // 0; whole numbers are read as 32-bit values, so they are refused beyond that width even
    // though the value travels as qint64.
    if (kind.isAmount())
        return ScaleBetrag(text, kind.decimals());
    return WholeValue<qint32>(text);
}

// qAddOverflow and qSubOverflow report true when the exact result does not fit Int, so a wrapped
// value never reaches the field: for qint32, 2147483647 + 1 gives nothing.
template<typename Int>
std::optional<Int> combined(Int a, Int b, bool subtract)
{
    Int result;
    if (subtract ? qSubOverflow(a, b, &result) : qAddOverflow(a, b, &result))
        return std::nullopt;
    return result;
}

// Checking whole numbers at 32 bits keeps their result inside the range the refusal names:
// 2000000000 + 2000000000 fits 64 bits but is refused here.
std::optional<qint64> sum(qint64 a, qint64 b, const BetragKind &kind, bool subtract)
{
    if (kind.isAmount())
        return combined(a, b, subtract);
    // Whole values are 32-bit, so they fit that width.
    return combined(static_cast<qint32>(a), static_cast<qint32>(b), subtract);
}

QString textOf(qint64 value, const BetragKind &kind)
{
    return kind.isAmount() ? FormatBetrag(value, kind.decimals()) : NumText(value, true);
}

// The ends of the range are written as the field writes values: with two decimals the 64-bit
// limits become -92233720368547758,08 and 92233720368547758,07.
QString rangeText(const BetragKind &kind)
{
    if (kind.isAmount())
        return QStringLiteral("von %1 bis %2")
            .arg(textOf(std::numeric_limits<qint64>::min(), kind), textOf(std::numeric_limits<qint64>::max(), kind));
    return QStringLiteral("von %1 bis %2")
        .arg(textOf(std::numeric_limits<qint32>::min(), kind), textOf(std::numeric_limits<qint32>::max(), kind));
}

} // namespace

// Code 8 is the backspace, let through so the entry can still be edited; in a whole-number field a
// comma or point is refused.
std::optional<QChar> FilteredEntryCharacter(QChar typed, const BetragKind &kind)
{
    const char16_t c = typed.unicode();
    if (c == 8 || c == u' ' || c == u'-' || (c >= u'0' && c <= u'9'))
        return typed;
    if (kind.isAmount() && (c == u',' || c == u'.'))
        return QChar(u',');
    return std::nullopt;
}

QString FormattedEntry(const QString &entry, const BetragKind &kind)
{
    return FormatBetrag(entry, kind.decimals());
}

bool EntryIsWorthSomething(const QString &entry, const BetragKind &kind)
{
    return ScaleBetrag(entry, kind.decimals()).value_or(1) != 0;
}

// The checks run field, entry, result, so the first value out of range is the reason given; the
// field's text is read as the same kind as the entry.
std::variant<QString, BetragRefusal> AddBetragToText(const QString &fieldText, const QString &entry,
                                                     const BetragKind &kind, bool subtract)
{
    const std::optional<qint64> a = valueOf(fieldText, kind);
    if (!a)
        return BetragRefusal::FieldValueOutOfRange;
    const std::optional<qint64> b = valueOf(entry, kind);
    if (!b)
        return BetragRefusal::EntryOutOfRange;
    const std::optional<qint64> result = sum(*a, *b, kind, subtract);
    if (!result)
        return BetragRefusal::ResultOutOfRange;
    return textOf(*result, kind);
}

QString BetragCaption(bool subtract)
{
    return subtract ? QStringLiteral("Subtrahieren") : QStringLiteral("Addieren");
}

QString BetragRefusalText(BetragRefusal refusal, const BetragKind &kind, bool subtract)
{
    QString what;
    switch (refusal) {
    case BetragRefusal::FieldValueOutOfRange: what = QStringLiteral("Der Wert im Feld"); break;
    case BetragRefusal::EntryOutOfRange:
        what = kind.isAmount() ? QStringLiteral("Der eingegebene Betrag") : QStringLiteral("Die eingegebene Zahl");
        break;
    case BetragRefusal::ResultOutOfRange:
        what = subtract ? QStringLiteral("Das Ergebnis der Subtraktion") : QStringLiteral("Das Ergebnis der Addition");
        break;
    }
    return QStringLiteral("%1 liegt außerhalb des Zahlenbereichs %2.\n\nDas Feld bleibt unverändert.")
        .arg(what, rangeText(kind));
}

} // namespace Kestin
