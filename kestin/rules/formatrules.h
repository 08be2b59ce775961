// The rules of the input formats that need no window: what a field holds when its format
// is chosen, its maximum length and alignment, which typed characters it accepts and how
// its text is completed when the field is left. Format 8 (user mask) is in InputMask;
// here it counts as free text, which is also how a mask field behaves before it has a mask.
#pragma once

#include "kestin/rules/kestinenums.h"

#include <QString>

#include <optional>

namespace Kestin {

namespace KeyAscii {
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;
}

// The maximum length a format allows for the wished one (0 means no limit).
int ClampedMaxLength(rsFormat format, int maxLength);

// Amounts and counters are always right-aligned.
bool IsRightAlignedFormat(rsFormat format);

// Whether text is a number in the user's number format (sign, digits, decimal and
// grouping separators, blanks around it).
bool IsUserNumber(const QString &text);

// The text a field holds after its format changed from `from` to `to`.
QString TextForNewFormat(const QString &text, rsFormat from, rsFormat to,
                         int nachkomma, qint32 min);

// A typed character refused because the text is already at its maximum length.
bool IsRefusedAtMaxLength(char16_t character, bool hasSelection, int maxLength,
                          qsizetype textLength);

// The character the field takes for a typed one (possibly another, "." for "," in a
// date), or nothing when the format refuses it.
std::optional<char16_t> FilteredCharacter(rsFormat format, char16_t character,
                                          int nachkomma, bool alwaysUpper);

// text in the capitals AlwaysUpper gives: each character's own capital, as a typed
// character gets it, so that "ß" stays "ß" and the text keeps its length.
QString Capitals(const QString &text);

// The text of a field after it was left, completed and normalised by its format.
QString TextOnLeaving(rsFormat format, const QString &text, int nachkomma,
                      qint32 min, qint32 max);

// The date text that checking a field means: a short date is completed with the
// current year first. Empty when the field holds no date.
QString DateToCheck(rsFormat format, const QString &text);

// The whole value of a counter's text; one beyond 32 bits counts as the nearest 32-bit
// value, which is out of every counter's range anyway.
qint32 CounterValue(const QString &text);

// The largest number with as many digits as maxLength (0 for no limit), saturating.
qint64 LargestNumberOfLength(int maxLength);

} // namespace Kestin
