// What the pop-up calculator computes, without its window: the display text, the
// left-to-right evaluation of the four operators, percent, a leading minus sign, clear,
// clear entry, backspace, and the conversion of the displayed amount between a
// currency and euro. The display uses "." as its decimal point and shows whole numbers
// being typed with a trailing point ("53."); results carry a leading blank when they
// are not negative (" 20", " .5", "-15").
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace Kestin {

// An amount in smallest units converted to euro (amount ÷ factor) or from euro
// (amount × factor), the factor given × 100000 (195583 stands for 1.95583), rounded to
// a whole number with a half rounded up.
double CalcEuro(double amount, bool toEuro, qint64 euroFactor);

// A result as the display shows it: a leading blank unless negative, no zero in front
// of the point (" .5"), exponent notation for very large or small values, and at most
// DisplayWidth characters, for which the number is rounded rather than cut.
QString ResultText(double value);

class CalculatorEngine
{
public:
    // The most characters a number on the display has: typed digits beyond it are
    // refused, results are rounded to fit.
    static constexpr int DisplayWidth = 12;
    static constexpr qint64 DefaultEuroFaktor = 195583;

    // What a key did that the window must tell the user about.
    enum class Outcome { Done, DivisionByZero };

    QString display() const { return m_display; }

    QString currencyName() const { return m_currencyName; }
    void setCurrencyName(const QString &name) { m_currencyName = name; }
    void setEuroFaktor(qint64 factor) { m_euroFaktor = factor; }
    int nachkomma() const { return m_nachkomma; }
    void setNachkomma(int decimals) { m_nachkomma = decimals; }
    // Converting needs a factor above zero.
    bool canConvert() const { return m_euroFaktor > 0; }

    // Starts from a field's amount (decimal comma or point): its characters are typed
    // one by one. "", "0" and amounts of zero leave the display at "0.".
    [[nodiscard]] Outcome InitMain(const QString &text);
    // One key by its caption: "0" to "9", "+", "-", "X", "/", "=", "%", ".", "C", "CE";
    // anything else does nothing.
    [[nodiscard]] Outcome press(const QString &key);
    void backspace();
    // Converts the displayed amount to euro or from euro and completes the sum as "=".
    [[nodiscard]] Outcome convert(bool toEuro);
    // The text OK hands back: the display with a decimal comma, without blanks and
    // trailing point ("53,2", "120", ",5"); "" while the display shows an error.
    QString result() const;
    // What OK takes: result() ("" while the display shows an error). Nothing for a number
    // that no amount with the field's decimals can carry ("1E+24"): the display then
    // shows the error, and the field is left as it was.
    [[nodiscard]] std::optional<QString> takeResult();

private:
    enum class Input { Nums, Ops, Neg, None, ClearEntry, Deleted };

    void digit(QChar d);
    void decimal();
    [[nodiscard]] Outcome operate(QChar op);
    void percent();
    void clear();
    void clearEntry();
    void showError();
    double displayNumber() const;
    // The display without the point that trails a number being typed.
    QString displayWithoutTrailingPoint() const;

    QString m_display = QStringLiteral("0.");
    // The running result.
    double m_first = 0;
    bool m_decimalEntered = false;
    int m_operandCount = 0;
    Input m_input = Input::None;
    QChar m_pendingOperator = u' ';
    QString m_currencyName = QStringLiteral("DM");
    qint64 m_euroFaktor = DefaultEuroFaktor;
    int m_nachkomma = 2;
};

} // namespace Kestin
