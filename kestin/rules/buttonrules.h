// What the field's button, the F10 key and a double-click stand for in each format, and
// what a pop-up's answer or a step of the spin button makes of the field's text. No
// window here: the control asks these rules and shows the result.
#pragma once

#include "kestin/rules/kestinenums.h"

#include <QString>

#include <optional>

namespace Kestin {

// The pop-up a format offers: the phrase list for text, whole numbers and masks, the
// calculator for amounts, the calendar for dates; times and counters have none (the
// counter's button is a spin button).
enum class PopUpKind { None, Phrases, Calculator, Calendar };

PopUpKind PopUpOfFormat(rsFormat format);

constexpr int ButtonHeight = 19;

// The first pixel row of the spin button's lower half: row 10 of 19, the middle of a
// higher button.
constexpr int SpinSplit(int height)
{
    return (height + 1) / 2;
}

// The number of the library picture the button shows: normal (1000 + kind, where the
// kind is 0 for the calendar, 2 for the calculator, 4 for phrases; the spin button
// 1099), or pressed at pixel row pressedAtRow (1000 + kind + 1; the spin button 1097 for
// its upper half, 1098 for its lower one). 0 when the format shows no picture.
int ButtonBitmapNumber(rsFormat format, std::optional<int> pressedAtRow, int height);

// The counter's text after one step of its spin button up or down, kept within min and
// max (min first, as on leaving the field); nothing when the value stays as it is.
std::optional<QString> SpunCounterText(const QString &text, bool up, qint32 min, qint32 max);

// A field's text and caret after a chosen phrase was put in.
struct PhraseInField
{
    QString text;
    int caret;
};

// A chosen phrase in the field: in place of the whole text (replace), or in place of
// the selection from selStart on (at the caret when selLength is 0), with the caret
// behind it. What goes beyond maxLength (when above 0) is cut off.
PhraseInField TextWithPhrase(const QString &text, int selStart, int selLength, const QString &phrase,
                             bool replace, int maxLength);

} // namespace Kestin
