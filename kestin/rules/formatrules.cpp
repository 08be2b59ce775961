// The rules of the input formats.
#include "kestin/rules/formatrules.h"

#include "kestin/rules/amounts.h"
#include "kestin/rules/datetimetext.h"
#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"
#include "platform/rounding.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestin {

using F = rsFormat;

int ClampedMaxLength(F format, int maxLength)
{
    // Currency wishes are kept within 1 to 12 and counters within 1 to 6, so a wish of 0 there
    // gives 1. Date and time formats ignore the wish and take the length of their full text:
    // dd.mm.yyyy 10, dd.mm and hh:mm 5, hh:mm:ss 8.
    switch (format) {
    case rsCurrency:
        return std::clamp(maxLength, 1, 12);
    case rsDate:
        return 10;
    case rsDateShort:
    case rsTimeShort:
        return 5;
    case rsTime:
        return 8;
    case rsCounter:
        return std::clamp(maxLength, 1, 6);
    case rsText:
    case rsNumeric:
    case rsUser:
        break;
    }
    return maxLength;
}

bool IsRightAlignedFormat(F format)
{
    return format == rsCurrency || format == rsCounter;
}

bool IsUserNumber(const QString &text)
{
    bool ok = false;
    // The default locale decides the separators; an empty or blank text is no number.
    QLocale().toDouble(text.trimmed(), &ok);
    return ok;
}

namespace {

QString yearText()
{
    return NumText(CurrentYear(), true);
}

// The time text after a format change to a time format: normalised to hh:mm:ss when
// it is a time (an empty text is midnight), the template when it is not.
QString timeForNewFormat(const QString &text, const QString &templ)
{
    QString normal = text;
    return NormZeit(normal) ? normal : templ;
}

} // namespace

QString TextForNewFormat(const QString &text, F from, F to, int nachkomma, qint32 min)
{
    switch (to) {
    case rsCurrency:
        return FormatBetrag(text, nachkomma);
    case rsDate:
        // A short date gets a dot and the current year, so "05.03" becomes "05.03." plus the year.
        // Its empty template trims to "." and is replaced by the full template below.
        if (from == rsDateShort) {
            const QString trimmed = text.trimmed();
            if (!trimmed.isEmpty() && trimmed != u".")
                return text + u'.' + yearText();
        }
        return from == rsDate ? text : QStringLiteral("  .  .    ");
    case rsDateShort:
        // Only day and month are kept: the first five characters, dd.mm.
        if (from == rsDate)
            return text.left(5);
        return from == rsDateShort ? text : QStringLiteral("  .  ");
    case rsNumeric:
        return IsUserNumber(text) ? text : QString();
    case rsTime:
        return timeForNewFormat(text, QStringLiteral("  :  :  "));
    case rsTimeShort:
        return timeForNewFormat(text, QStringLiteral("  :  "));
    case rsCounter:
        return IsUserNumber(text) ? text : NumText(min, true);
    case rsText:
    case rsUser:
        break;
    }
    return text;
}

bool IsRefusedAtMaxLength(char16_t character, bool hasSelection, int maxLength,
                          qsizetype textLength)
{
    // With a selection, the typed character replaces it, so the text does not grow. A maxLength of
    // 0 or less means no limit. Example: maxLength 5 and 5 characters refuse "7" but still take
    // Backspace.
    if (hasSelection || maxLength <= 0)
        return false;
    if (character == KeyAscii::Backspace || character == KeyAscii::Enter
        || character == KeyAscii::Escape)
        return false;
    return textLength >= maxLength;
}

std::optional<char16_t> FilteredCharacter(F format, char16_t c, int nachkomma, bool alwaysUpper)
{
    const bool always = c == KeyAscii::Backspace || c == KeyAscii::Enter
        || c == KeyAscii::Escape || c == u' ' || (c >= u'0' && c <= u'9');
    // AlwaysUpper capitalises each UTF-16 unit on its own, so the character stays one unit.
    if (format == rsText || format == rsUser)
        return alwaysUpper ? QChar(c).toUpper().unicode() : c;
    if (always)
        return c;
    switch (format) {
    case rsCurrency:
        if (c == u'-')
            return c;
        // Comma and dot both type the decimal comma, but only when the amount has decimals.
        if ((c == u',' || c == u'.') && nachkomma > 0)
            return u',';
        return std::nullopt;
    case rsDate:
    case rsDateShort:
        if (c == u',' || c == u'.')
            return u'.';
        return std::nullopt;
    case rsNumeric:
        return c == u'-' ? std::optional<char16_t>(c) : std::nullopt;
    case rsTime:
    case rsTimeShort:
        if (c == u',' || c == u'.' || c == u':')
            return u':';
        return std::nullopt;
    case rsCounter:
        if (c == u',' || c == u'-' || c == u'.')
            return c;
        return std::nullopt;
    case rsText:
    case rsUser:
        break;
    }
    return std::nullopt;
}

qint32 CounterValue(const QString &text)
{
    // A value beyond 32 bits is out of every counter range; it is brought into range
    // like any other value above Max or below Min.
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    // Clamped before rounding so the conversion to 32 bits stays in range; 0 when the rounding
    // yields no value.
    return roundHalfEvenTo<qint32>(std::clamp(TextValue(text), lowest, highest)).value_or(0);
}

QString Capitals(const QString &text)
{
    QString capitals = text;
    // Character by character, unlike QString::toUpper, which turns "ß" into "SS" and lengthens the
    // text.
    for (QChar &c : capitals)
        c = c.toUpper();
    return capitals;
}

namespace {

// Lowered to Max, then raised to Min: with Min above Max the result is Min.
QString counterOnLeaving(const QString &text, qint32 min, qint32 max)
{
    // Example: Min 10, Max 5 and text 7 give min(7, 5) = 5, then max(5, 10) = 10.
    const qint32 v = std::max(std::min(CounterValue(text), max), min);
    // The text is rewritten only when its value changed, so an in-range whole keeps its typed
    // form.
    return static_cast<double>(v) != TextValue(text) ? NumText(v, true) : text;
}

} // namespace

QString TextOnLeaving(F format, const QString &text, int nachkomma, qint32 min, qint32 max)
{
    // Checks use the trimmed text, but a text that fails is returned as typed, blanks included.
    const QString t = text.trimmed();
    switch (format) {
    case rsText:
    case rsUser:
        return text;
    case rsCurrency:
        return FormatBetrag(t, nachkomma);
    case rsDate: {
        QString date = t;
        return NormDatum(date) ? date : text;
    }
    case rsDateShort: {
        if (t.isEmpty())
            return text;
        // The short date is checked with the current year, so 29.02 passes only in a leap year. It
        // is then cut back to dd.mm.
        QString date = DateToCheck(format, text);
        return NormDatum(date) ? date.left(5) : text;
    }
    case rsNumeric:
        return t;
    case rsTime:
    case rsTimeShort: {
        QString time = t;
        if (!NormZeit(time))
            return text;
        // Both time formats are checked as hh:mm:ss; the short one drops the seconds.
        return format == rsTime ? time : time.left(5);
    }
    case rsCounter:
        return counterOnLeaving(text, min, max);
    }
    return text;
}

QString DateToCheck(F format, const QString &text)
{
    QString t = text.trimmed();
    // Example: "05.03" becomes "05.03." plus the year. "0503" becomes "0503" plus the year, which
    // NormDatum reads without dots as day 05, month 03.
    if (format == rsDateShort && !t.isEmpty()) {
        if (t.contains(u'.'))
            t += u'.';
        t += yearText();
    }
    return t;
}

qint64 LargestNumberOfLength(int maxLength)
{
    // Example: maxLength 3 gives 10³ − 1 = 999. From 18 on, the result is the largest qint64.
    if (maxLength <= 0)
        return 0;
    if (maxLength >= 18)
        return std::numeric_limits<qint64>::max();
    qint64 n = 1;
    for (int i = 0; i < maxLength; ++i)
        n *= 10;
    return n - 1;
}

} // namespace Kestin
