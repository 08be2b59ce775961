// The pop-up calculator's arithmetic and display.
#include "kestin/rules/calculatorengine.h"

#include "kestin/rules/amounts.h"
#include "kestin/rules/textvalue.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kestin {

namespace {

// result() compares the display with this text to tell an error from a number.
const QString ErrorText = QStringLiteral("Error");

// The largest magnitude a count of smallest units may have as a 64-bit number.
constexpr double LargestUnits = 9.2e18;

// value in the plain number form with the given significant digits.
QString plainForm(double value, int precision)
{
    // Adding 0.0 turns a negative zero into zero, which shows without its sign.
    QString text = QString::number(value + 0.0, 'G', precision);
    // QString::number writes a half as "0.5"; the zero in front of the point is dropped, giving
    // ".5" and "-.5".
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    // Non-negative results get a blank in the place a minus sign takes in negative ones.
    if (!text.startsWith(u'-'))
        text.prepend(u' ');
    return text;
}

// text with its first occurrence of from replaced by to.
QString replacedFirst(QString text, QChar from, QChar to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text[at] = to;
    return text;
}

bool containsDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// Returning early for 0 keeps 0 ÷ 0 from giving NaN when the factor is 0. With 195583, 10000 units
// to euro is 10000 ÷ 1.95583 = 5112.92, plus 0.5 and floored: 5113.
double CalcEuro(double amount, bool toEuro, qint64 euroFactor)
{
    if (amount == 0)
        return 0;
    const double factor = static_cast<double>(euroFactor) / 100000.0;
    return std::floor((toEuro ? amount / factor : amount * factor) + 0.5);
}

QString ResultText(double value)
{
    // Precision goes down until the text fits: 1/3 gives " .333333333333333" (17 characters) at 15
    // digits and first fits as " .3333333333" at 10.
    for (int precision = 15; precision > 1; --precision) {
        const QString text = plainForm(value, precision);
        if (text.size() <= CalculatorEngine::DisplayWidth)
            return text;
    }
    return plainForm(value, 1);
}

CalculatorEngine::Outcome CalculatorEngine::InitMain(const QString &text)
{
    Outcome outcome = Outcome::Done;
    if (text.isEmpty() || text == QStringLiteral("0"))
        return outcome;
    // The keys go through press, so a leading "-" becomes the first operand's minus sign and
    // "12,5" types 1, 2, "." and 5.
    const QString keys = replacedFirst(text, u',', u'.');
    QString withoutPoint = keys;
    const qsizetype point = withoutPoint.indexOf(u'.');
    if (point >= 0)
        withoutPoint.remove(point, 1);
    if (TextValue(withoutPoint) == 0)
        return outcome;
    for (QChar key : keys) {
        if (press(QString(key)) == Outcome::DivisionByZero)
            outcome = Outcome::DivisionByZero;
    }
    return outcome;
}

CalculatorEngine::Outcome CalculatorEngine::press(const QString &key)
{
    // Only operators can report an outcome; every other key gives Done.
    if (key.size() == 1 && key[0] >= u'0' && key[0] <= u'9')
        digit(key[0]);
    else if (key.size() == 1 && QStringLiteral("+-X/=").contains(key[0]))
        return operate(key[0]);
    else if (key == QStringLiteral("%"))
        percent();
    else if (key == QStringLiteral("."))
        decimal();
    else if (key == QStringLiteral("C"))
        clear();
    else if (key == QStringLiteral("CE"))
        clearEntry();
    return Outcome::Done;
}

void CalculatorEngine::digit(QChar d)
{
    // The new display is built on copies, so a digit beyond DisplayWidth leaves display and state
    // as they were; the trailing point is not counted, so 12 digits fit.
    QString display = m_display;
    bool decimalEntered = m_decimalEntered;
    // After an operator, clear entry or a backspace to zero, a new number starts; a minus sign
    // typed before it is removed here and put back in front below.
    if (m_input != Input::Nums) {
        display = QStringLiteral(".");
        decimalEntered = false;
    }
    if (decimalEntered) {
        display += d;
    } else {
        // Digits collect in front of the trailing point; a lone zero there is replaced,
        // so that no leading zeros collect.
        QString whole = display.left(display.indexOf(u'.'));
        if (whole == QStringLiteral("0"))
            whole.clear();
        display = whole + d + u'.';
    }
    if (display != QStringLiteral("0.") && m_input == Input::Neg)
        display.prepend(u'-');
    const qsizetype typed = display.endsWith(u'.') ? display.size() - 1 : display.size();
    if (typed > DisplayWidth)
        return;
    m_display = display;
    m_decimalEntered = decimalEntered;
    // Even a lone zero is an operand, so that 7 / 0 is refused and 7 + 0 gives 7.
    m_input = Input::Nums;
}

void CalculatorEngine::decimal()
{
    // A point that starts a new number shows "0." or "-0.", so the next digit is appended: "0.5";
    // within a number only the flag is set, so "53." becomes "53.2" on a 2.
    if (m_input == Input::Neg)
        m_display = QStringLiteral("-0.");
    else if (m_input != Input::Nums)
        m_display = QStringLiteral("0.");
    m_decimalEntered = true;
    m_input = Input::Nums;
}

CalculatorEngine::Outcome CalculatorEngine::operate(QChar op)
{
    Outcome outcome = Outcome::Done;
    // A number typed since the last operator counts as an operand; an operator right after another
    // only replaces the pending one.
    if (m_input == Input::Nums)
        ++m_operandCount;
    switch (m_operandCount) {
    case 0:
        // A leading minus sign for the first operand.
        if (op == u'-' && m_input != Input::Neg) {
            m_display.prepend(u'-');
            m_input = Input::Neg;
        }
        break;
    case 1:
        m_first = displayNumber();
        // A minus sign for the second operand, typed right after an operator.
        if (op == u'-' && m_input != Input::Nums && m_pendingOperator != u'=') {
            m_display = QStringLiteral("-");
            m_input = Input::Neg;
        }
        break;
    // Two operands apply the pending operator left to right: 7 + 3 - shows " 10" and keeps 10 as
    // the first operand; 7 / 0 reports the division and keeps 7.
    case 2: {
        const double second = displayNumber();
        double result = m_first;
        switch (m_pendingOperator.unicode()) {
        case u'+': result = m_first + second; break;
        case u'-': result = m_first - second; break;
        case u'X': result = m_first * second; break;
        case u'/':
            if (second == 0)
                outcome = Outcome::DivisionByZero;
            else
                result = m_first / second;
            break;
        case u'=': result = second; break;
        case u'%': result = m_first * second; break;
        default: break;
        }
        // A result that overflows to infinity shows the error and resets the sum.
        if (!std::isfinite(result)) {
            showError();
            return outcome;
        }
        m_first = result;
        m_display = ResultText(result);
        m_operandCount = 1;
        break;
    }
    default:
        break;
    }
    // A minus taken as a sign leaves the pending operator as it is: 7 X - 3 = gives -21.
    if (m_input != Input::Neg) {
        m_input = Input::Ops;
        m_pendingOperator = op;
    }
    return outcome;
}

void CalculatorEngine::percent()
{
    // The percentage takes the place of the pending operator: 50 + 10 % = gives 5.
    m_display = ResultText(displayNumber() / 100);
    m_input = Input::Ops;
    m_pendingOperator = u'%';
    m_operandCount = std::min(m_operandCount + 1, 2);
    m_decimalEntered = true;
}

void CalculatorEngine::clear()
{
    m_display = QStringLiteral("0.");
    m_first = 0;
    m_decimalEntered = false;
    m_operandCount = 0;
    m_input = Input::None;
    m_pendingOperator = u' ';
}

void CalculatorEngine::clearEntry()
{
    // Unlike clear, the running result, operand count and pending operator stay, so only the
    // current number is typed again.
    m_display = QStringLiteral("0.");
    m_decimalEntered = false;
    m_input = Input::ClearEntry;
}

void CalculatorEngine::showError()
{
    m_display = ErrorText;
    m_decimalEntered = false;
    m_operandCount = 0;
    m_input = Input::None;
    m_pendingOperator = u' ';
}

void CalculatorEngine::backspace()
{
    QString rightTrimmed = m_display;
    while (rightTrimmed.endsWith(u' '))
        rightTrimmed.chop(1);
    if (rightTrimmed.isEmpty())
        return;
    // A display without a trailing point (decimals being typed, or a result such as " 20") loses
    // its last character.
    if (!m_display.endsWith(u'.')) {
        m_display.chop(1);
        return;
    }
    m_decimalEntered = false;
    const QString number = m_display.chopped(1);
    // A whole number loses its last digit in front of the point: "532." gives "53.", while "5."
    // and "-5." fall back to "0.".
    if (number != QStringLiteral("0")) {
        const QString shorter = number.chopped(std::min<qsizetype>(1, number.size()));
        // A number without digits left is zero.
        m_display = containsDigit(shorter) ? shorter + u'.' : QStringLiteral("0.");
    }
    // Back at zero the input counts as deleted, so the next digit starts a new number.
    if (m_display == QStringLiteral("0."))
        m_input = Input::Deleted;
}

CalculatorEngine::Outcome CalculatorEngine::convert(bool toEuro)
{
    const QString amount = displayWithoutTrailingPoint();
    if (amount.trimmed().isEmpty())
        return Outcome::Done;
    // The display is read with the field's decimals: " 100" with two is 10000 units, which to euro
    // gives "51.13".
    const std::optional<qint64> units = ScaleBetrag(amount, m_nachkomma);
    const double converted = units ? CalcEuro(static_cast<double>(*units), toEuro, m_euroFaktor) : 0;
    // The range check comes before the cast to qint64, which is undefined for a double beyond that
    // type's range.
    const QString text = std::abs(converted) < LargestUnits
        ? FormatBetrag(static_cast<qint64>(converted), m_nachkomma).replace(u',', u'.')
        : QString();
    // An amount the display cannot hold (or a factor that gives none) is an error,
    // never a number cut short.
    if (!units || text.isEmpty() || text.size() > DisplayWidth) {
        showError();
        return Outcome::Done;
    }
    m_display = text;
    return press(QStringLiteral("="));
}

QString CalculatorEngine::result() const
{
    if (m_display == ErrorText)
        return QString();
    // The point becomes a comma and then the leading blank is trimmed: " .5" gives ",5".
    return replacedFirst(displayWithoutTrailingPoint(), u'.', u',').trimmed();
}

std::optional<QString> CalculatorEngine::takeResult()
{
    const QString text = result();
    // An empty result while the error shows is handed back as it is; a number beyond 64-bit units,
    // such as 1E+24, turns the display into the error.
    if (!text.isEmpty() && !ScaleBetrag(text, m_nachkomma)) {
        showError();
        return std::nullopt;
    }
    return text;
}

double CalculatorEngine::displayNumber() const
{
    return TextValue(m_display);
}

QString CalculatorEngine::displayWithoutTrailingPoint() const
{
    return m_display.endsWith(u'.') ? m_display.chopped(1) : m_display;
}

} // namespace Kestin
