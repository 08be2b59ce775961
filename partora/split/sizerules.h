// The piece size rules: the size in KB chosen in the size box must be positive, lies
// between 512 and 102400 once the box is left, and must not cut the source into more
// than 106 pieces. Also the box's preset list and its completion of a text to an entry.
#pragma once

#include "platform/runtimeerror.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

constexpr int MinimumSizeKB = 512;
constexpr int MaximumSizeKB = 102400;
constexpr int PieceLimit = 106;

// The preset sizes of the box, in the order the list shows them.
QStringList SizePresets();

// The number at the start of a text: blanks are skipped, "." is the decimal point
// whatever the locale, reading stops at the first character that cannot continue the
// number, and a text that does not start with a number gives 0.
double LeadingNumber(const QString &text);

// The text as a number: the whole text must be one ("." as decimal point, blanks around
// it allowed); otherwise a type mismatch.
struct NumberOrError
{
    double number = 0;
    std::optional<RuntimeError> error;
};
NumberOrError NumberOf(const QString &text);

// The text as a 32-bit whole number, rounded half to even; a type mismatch when it is
// no number, an overflow when it does not fit.
struct WholeNumberOrError
{
    qint32 number = 0;
    std::optional<RuntimeError> error;
};
WholeNumberOrError WholeNumberOf(const QString &text);

// The piece size in bytes for the size text: its leading number × 1024 (0 or less when
// the size is not valid).
double PieceSizeBytesFor(const QString &sizeText);

// The size text once the box is left: below 512 becomes "512", above 102400 "102400",
// anything else stays; an error when the text is no number.
struct ClampedSize
{
    QString text;
    std::optional<RuntimeError> error;
};
ClampedSize ClampedSizeText(const QString &text);

// The piece-limit rule for a source of sourceLength bytes at sizeInKB.
struct PieceLimitCheck
{
    bool accepted = true;
    qint64 smallestSizeKB = 0; // the smallest size that keeps within the limit, rounded
};
PieceLimitCheck CheckPieceLimit(qint64 sourceLength, qint32 sizeInKB);

// A whole number grouped in thousands with the locale's separator ("#,##0").
QString GroupedNumber(qint64 number, const QLocale &locale = QLocale::system());

// The texts the rules show and log; German in both languages.
QString InvalidSizeMessage();
QString PieceLimitLogLine();
QString PieceLimitMessage(qint64 smallestSizeKB, const QLocale &locale = QLocale::system());

// What the box shows after a key is released while it holds text with the caret at
// caretPosition: the first entry that begins with text, with the part from the caret
// to the end selected. Nothing when no entry begins with text.
struct SizeCompletion
{
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};
std::optional<SizeCompletion> CompleteSize(const QString &text, int caretPosition, const QStringList &entries);
