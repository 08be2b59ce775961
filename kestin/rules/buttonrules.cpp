// The rules of the field's button and pop-ups.
#include "kestin/rules/buttonrules.h"

#include "kestin/rules/formatrules.h"
#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"

#include <algorithm>

namespace Kestin {

// Times and counters leave the switch and end at None, as does any value the switch does not name.
PopUpKind PopUpOfFormat(rsFormat format)
{
    switch (format) {
    case rsText:
    case rsNumeric:
    case rsUser:
        return PopUpKind::Phrases;
    case rsCurrency:
        return PopUpKind::Calculator;
    case rsDate:
    case rsDateShort:
        return PopUpKind::Calendar;
    case rsTime:
    case rsTimeShort:
    case rsCounter:
        break;
    }
    return PopUpKind::None;
}

// With the height 19, SpinSplit gives 10, so a press on rows 0 to 9 shows 1097 and on rows 10 to
// 18 shows 1098; a pressed calculator button shows 1003, and a format without a pop-up shows 0
// even when pressed.
int ButtonBitmapNumber(rsFormat format, std::optional<int> pressedAtRow, int height)
{
    if (format == rsCounter) {
        if (!pressedAtRow)
            return 1099;
        return *pressedAtRow < SpinSplit(height) ? 1097 : 1098;
    }
    int kind = 0;
    switch (PopUpOfFormat(format)) {
    case PopUpKind::Calendar: kind = 0; break;
    case PopUpKind::Calculator: kind = 2; break;
    case PopUpKind::Phrases: kind = 4; break;
    case PopUpKind::None: return 0;
    }
    return 1000 + kind + (pressedAtRow ? 1 : 0);
}

// The step is taken in 64 bits so that max + 1 cannot wrap; with min 0 and max 5, stepping up from
// "5" is clamped back to 5 and gives nothing.
std::optional<QString> SpunCounterText(const QString &text, bool up, qint32 min, qint32 max)
{
    // Raised to Min, then lowered to Max: with Min above Max a step gives Max.
    qint64 value = qint64(CounterValue(text)) + (up ? 1 : -1);
    value = std::min<qint64>(std::max<qint64>(value, min), max);
    if (static_cast<double>(value) == TextValue(text))
        return std::nullopt;
    return NumText(value, true);
}

PhraseInField TextWithPhrase(const QString &text, int selStart, int selLength, const QString &phrase,
                             bool replace, int maxLength)
{
    QString result;
    qsizetype caret = 0;
    if (replace) {
        result = phrase;
        caret = phrase.size();
    } else {
        // A selection start or length beyond the text is pulled in, so putting a phrase at start 9
        // of "abc" appends it.
        const qsizetype start = std::clamp<qsizetype>(selStart, 0, text.size());
        const qsizetype length = std::clamp<qsizetype>(selLength, 0, text.size() - start);
        result = text.left(start) + phrase + text.mid(start + length);
        caret = start + phrase.size();
    }
    if (maxLength > 0)
        result.truncate(maxLength);
    // The caret is capped at the cut text: "ab" with "cdef" at 2 and maxLength 4 gives "abcd" with
    // the caret at 4.
    return {result, static_cast<int>(std::min(caret, result.size()))};
}

} // namespace Kestin
