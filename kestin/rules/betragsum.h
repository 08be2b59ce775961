// Adding an amount to a field or subtracting it, without a window: what the amount box
// takes and what the field becomes. An amount field adds amounts with its decimals,
// carried exactly as 64-bit counts of their smallest unit; every other field adds
// whole numbers of 32 bits. A field value, entry or result outside that range is
// refused with the reason, and the field stays as it is.
#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace Kestin {

// The numbers the amount box takes: amounts with the field's decimals in an amount
// field, whole numbers in every other.
class BetragKind
{
public:
    static BetragKind Amount(int decimals) { return BetragKind(true, decimals); }
    static BetragKind WholeNumber() { return BetragKind(false, 0); }

    bool isAmount() const { return m_amount; }
    int decimals() const { return m_decimals; }

private:
    BetragKind(bool amount, int decimals)
        : m_amount(amount)
        , m_decimals(decimals)
    {
    }

    bool m_amount;
    int m_decimals;
};

// The character the entry takes for a typed one: digits, blank, "-", and for amounts
// the decimal comma (a "." is taken as one); nothing when it is refused.
std::optional<QChar> FilteredEntryCharacter(QChar typed, const BetragKind &kind);

// The entry as it stands once it is left or confirmed: an amount with its decimals, a
// whole number cut to its whole part.
QString FormattedEntry(const QString &entry, const BetragKind &kind);

// Whether the entry can be confirmed: it is worth something. An entry too large to be
// carried counts, so that confirming it says why it is refused.
bool EntryIsWorthSomething(const QString &entry, const BetragKind &kind);

enum class BetragRefusal { FieldValueOutOfRange, EntryOutOfRange, ResultOutOfRange };

// The field's text with entry added to its value (subtracted with subtract), or why
// the field stays as it is.
std::variant<QString, BetragRefusal> AddBetragToText(const QString &fieldText, const QString &entry,
                                                     const BetragKind &kind, bool subtract);

// "Addieren" or "Subtrahieren": the amount box's caption, and the title of its refusals.
QString BetragCaption(bool subtract);

// The message that says why the field stays as it is, with the range it can take.
QString BetragRefusalText(BetragRefusal refusal, const BetragKind &kind, bool subtract);

} // namespace Kestin
