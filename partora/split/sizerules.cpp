// The piece size rules and the size box's completion.
#include "partora/split/sizerules.h"

#include "platform/leadingnumber.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// These numbers go into RuntimeError::number, so a caller can tell a text that is no number at all
// from one too large for 32 bits.
constexpr int TypeMismatch = 13;
constexpr int Overflow = 6;

RuntimeError typeMismatch() { return {TypeMismatch, QStringLiteral("Typen unverträglich")}; }

} // namespace

QStringList SizePresets()
{
    return {QStringLiteral("512"),   QStringLiteral("1024"),  QStringLiteral("2048"),  QStringLiteral("3072"),
            QStringLiteral("4096"),  QStringLiteral("5120"),  QStringLiteral("10240"), QStringLiteral("20480"),
            QStringLiteral("51200"), QStringLiteral("102400")};
}

double LeadingNumber(const QString &text)
{
    return LeadingNumberValue(text, Exponent::NotRead);
}

NumberOrError NumberOf(const QString &text)
{
    bool ok = false;
    // The C locale makes "." the decimal point whatever the system locale, and trimming allows
    // blanks around the number. The isfinite test also turns an infinite or NaN result into a type
    // mismatch.
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return {0, typeMismatch()};
    return {number, std::nullopt};
}

WholeNumberOrError WholeNumberOf(const QString &text)
{
    const NumberOrError value = NumberOf(text);
    if (value.error)
        return {0, value.error};
    // An empty result means the rounded value does not fit in qint32. For example, "2.5" gives 2,
    // "3.5" gives 4, and "3000000000" gives the overflow error.
    const auto whole = roundHalfEvenTo<qint32>(value.number);
    if (!whole)
        return {0, RuntimeError{Overflow, QStringLiteral("Überlauf")}};
    return {*whole, std::nullopt};
}

double PieceSizeBytesFor(const QString &sizeText)
{
    const double kilobytes = LeadingNumber(sizeText);
    // For example, "2048" gives 2097152 bytes and "1.5" gives 1536. A text that is no number reads
    // as 0, and a negative one is also turned into 0.
    return kilobytes <= 0 ? 0.0 : kilobytes * 1024.0;
}

ClampedSize ClampedSizeText(const QString &text)
{
    const NumberOrError value = NumberOf(text);
    if (value.error)
        return {text, value.error};
    // The limits themselves stay as typed. "100" becomes "512", and a text in range is returned
    // unchanged, so " 600 " keeps its blanks.
    if (value.number < MinimumSizeKB)
        return {QString::number(MinimumSizeKB), std::nullopt};
    if (value.number > MaximumSizeKB)
        return {QString::number(MaximumSizeKB), std::nullopt};
    return {text, std::nullopt};
}

PieceLimitCheck CheckPieceLimit(qint64 sourceLength, qint32 sizeInKB)
{
    const double length = static_cast<double>(sourceLength);
    // For example, a source of 110 MiB (115343360 bytes) at 1024 KB gives 110 pieces and is
    // refused. The smallest size is 115343360 / 106 = 1088144.9, rounded to 1088145 bytes, then /
    // 1024 = 1062.6, rounded to 1063 KB.
    const double pieces = roundHalfEven(length / sizeInKB / 1024.0);
    const double smallestBytes = roundHalfEven(length / PieceLimit);
    const auto smallestKB = static_cast<qint64>(roundHalfEven(smallestBytes / 1024.0));
    return {pieces <= PieceLimit, smallestKB};
}

QString GroupedNumber(qint64 number, const QLocale &locale)
{
    QString digits = QString::number(number < 0 ? -number : number);
    const QString separator = locale.groupSeparator();
    // Separators are inserted from the right on the digits alone, with the sign added back
    // afterwards. For 1234567 with ",", the loop inserts at 4 and then at 1, giving "1,234,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return number < 0 ? u'-' + digits : digits;
}

QString InvalidSizeMessage()
{
    return QStringLiteral("Geben Sie bitte eine gültige Dateigröße an!");
}

QString PieceLimitLogLine()
{
    return QStringLiteral("Es wurde versucht zukleine Dateisplitter anzulegen!");
}

QString PieceLimitMessage(qint64 smallestSizeKB, const QLocale &locale)
{
    return QStringLiteral("Wählen Sie einen größeren Splitwert!\nDer kleinst mögliche Splitwert wäre: ")
           + GroupedNumber(smallestSizeKB, locale) + QStringLiteral(" KB");
}

std::optional<SizeCompletion> CompleteSize(const QString &text, int caretPosition, const QStringList &entries)
{
    for (const QString &entry : entries) {
        // Entries are tried in list order and the first prefix match wins, so an empty text
        // matches the first entry. With the presets, "10" with the caret at 2 gives "1024" with
        // "24" selected.
        if (entry.startsWith(text)) {
            const int caret = std::clamp(caretPosition, 0, static_cast<int>(entry.size()));
            return SizeCompletion{entry, caret, static_cast<int>(entry.size()) - caret};
        }
    }
    return std::nullopt;
}
