// The rules of the property page TextMode that need no window: the items of its format
// list, what choosing a format does to the length field and which fields it enables,
// which characters each field takes, and how a field's text is completed when it
// changes or is left.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace Kestin {

// The format list, its position being the format code: "0 - Text" … "8 - User".
QStringList FormatListItems();

// The length field: how many characters it takes, the largest value it allows, and its text.
struct LengthField
{
    int characters = 3;
    int upperLimit = 255;
    QString text;

    bool operator==(const LengthField &) const = default;
};

// The length field after format was chosen in the list.
LengthField LengthFieldForFormat(int format, const LengthField &field);

// The fields a format enables; the others are disabled. The format list, the default
// text and "Inhalt autom. selektieren" are always enabled.
struct EnabledFields
{
    bool length = false;     // the length field and its spin button
    bool decimals = false;   // the decimals field and its spin button
    bool mask = false;
    bool currency = false;   // the currency and euro-factor fields
    bool phrases = false;    // "Floskelfunktion", the phrase-file field and "..."
    bool calender = false;   // "PopUp-Kalender"
    bool calculator = false; // "PopUp-Taschenrechner"
    bool showButton = false; // "grafische Schaltfläche"
    bool upperCase = false;  // "nur Großbuchstaben"

    bool operator==(const EnabledFields &) const = default;
};

EnabledFields EnabledFieldsForFormat(int format);

// Width in twips of the default-text field for the length field's upper limit: room for
// that many characters, but never past the right edge of the fields above it.
int DefaultTextWidthTwips(int upperLimit);

// The character the length and decimals fields take for a typed one: digits and the
// blank; nothing when refused.
std::optional<QChar> NumberFieldCharacter(QChar typed);
// The character the euro-factor field takes: digits, the blank and "," — "." becomes ",".
std::optional<QChar> EuroFactorCharacter(QChar typed);

// A number field's text after it changed: its whole value, raised to 0 and lowered to
// upperLimit, replaces the text when the text's own value differs from it.
QString LimitedNumberText(const QString &text, int upperLimit);
// Its value as the spin button shows it.
int LimitedNumberValue(const QString &text, int upperLimit);

// The length field's text when it is left: a value below 1 becomes "1".
QString LengthTextOnLeaving(const QString &text);
// The euro factor's text when it is left: written with five decimals ("2" gives "2,00000").
QString EuroFactorOnLeaving(const QString &text);

} // namespace Kestin
