// The rules of the property page TextMode.
#include "kestin/rules/textmoderules.h"

#include "kestin/rules/amounts.h"
#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"
#include "platform/rounding.h"

#include <algorithm>

namespace Kestin {

namespace {

// The right edge of the fields beside the labels (1995 + 3690 twips).
constexpr int WidestFieldTwips = 3690;

// Only the ASCII digits 0 to 9 and the plain space; other Unicode digits are refused.
bool isDigitOrBlank(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ';
}

} // namespace

QStringList FormatListItems()
{
    return {
        QStringLiteral("0 - Text"),
        QStringLiteral("1 - Betrag"),
        QStringLiteral("2 - Datum (tt.mm.jjjj)"),
        QStringLiteral("3 - Datum kurz (tt.mm)"),
        QStringLiteral("4 - Numerisch"),
        QStringLiteral("5 - Zeit (hh:mm:ss)"),
        QStringLiteral("6 - Zeit kurz (hh:mm)"),
        QStringLiteral("7 - Zähler"),
        QStringLiteral("8 - User"),
    };
}

// Text (0) keeps its text and takes three characters up to 255; amounts and numbers (1, 4) and the
// counter (7) keep theirs unless its value exceeds the limit, so "20" on choosing 1 becomes the
// text of 12; date and time formats get a fixed text; an unknown code leaves the field as it was.
LengthField LengthFieldForFormat(int format, const LengthField &field)
{
    const auto lowered = [&](int limit) {
        return TextValue(field.text) > limit ? NumText(limit, true) : field.text;
    };
    switch (format) {
    case 0: return {3, 255, field.text};
    case 1:
    case 4: return {2, 12, lowered(12)};
    case 2: return {2, 10, QStringLiteral("10")};
    case 3:
    case 6: return {1, 5, QStringLiteral("5")};
    case 5: return {1, 8, QStringLiteral("8")};
    case 7: return {1, 6, lowered(6)};
    default: return field;
    }
}

EnabledFields EnabledFieldsForFormat(int format)
{
    EnabledFields enabled;
    enabled.length = format == 0 || format == 1 || format == 4;
    enabled.decimals = format == 1;
    enabled.mask = format == 8;
    enabled.currency = format == 1 || format == 4;
    enabled.phrases = format == 0 || format == 4 || format == 8;
    enabled.calender = format == 2 || format == 3;
    enabled.calculator = format == 1;
    // The only flag the counter clears; it is also set for codes outside 0 to 8, for which every
    // other flag stays false.
    enabled.showButton = format != 7;
    enabled.upperCase = format == 0;
    return enabled;
}

int DefaultTextWidthTwips(int upperLimit)
{
    // 10 characters give 10 × 105 + 45 = 1095 twips; from 35 characters on (3720) the width stops
    // at 3690, so 255 gives 3690.
    return std::min(upperLimit * 105 + 45, WidestFieldTwips);
}

std::optional<QChar> NumberFieldCharacter(QChar typed)
{
    if (isDigitOrBlank(typed))
        return typed;
    return std::nullopt;
}

std::optional<QChar> EuroFactorCharacter(QChar typed)
{
    if (isDigitOrBlank(typed) || typed == u',')
        return typed;
    if (typed == u'.')
        return QChar(u',');
    return std::nullopt;
}

int LimitedNumberValue(const QString &text, int upperLimit)
{
    // Clamped first, then rounded half to even: a value of 300 with limit 255 gives 255, a
    // negative one 0, 2.5 gives 2 and 3.5 gives 4.
    return int(roundHalfEven(std::clamp(TextValue(text), 0.0, double(upperLimit))));
}

QString LimitedNumberText(const QString &text, int upperLimit)
{
    const int value = LimitedNumberValue(text, upperLimit);
    // A text whose value already equals the limited value is kept as typed, so the text is
    // replaced only when clamping or rounding changed the number.
    return value != TextValue(text) ? NumText(value, true) : text;
}

QString LengthTextOnLeaving(const QString &text)
{
    // Anything whose value is at least 1 is left as typed.
    return TextValue(text) < 1 ? QStringLiteral("1") : text;
}

QString EuroFactorOnLeaving(const QString &text)
{
    return FormatBetrag(text, 5);
}

} // namespace Kestin
