// Scaling 64-bit progress to QProgressBar's int range.
#include "partora/widgets/longprogressbar.h"

#include <algorithm>
#include <limits>

// The base QProgressBar keeps its own int range; the 64-bit minimum, maximum, value and divisor
// live in this class and are fed to it scaled.
LongProgressBar::LongProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
}

void LongProgressBar::setLongRange(qint64 minimum, qint64 maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    const qint64 span = m_maximum - m_minimum;
    // A span above int's maximum is divided down. For 0 to 5,000,000,000 the divisor is
    // 5,000,000,000 / 2,147,483,647 + 1 = 3, so the bar's maximum becomes 1,666,666,666, within
    // int.
    m_divisor = span > intMax ? span / intMax + 1 : 1;
    setRange(0, scaled(m_maximum));
    // Re-sends the kept value, clamped to the new range, so the bar's int value is scaled by the
    // new divisor.
    setLongValue(std::clamp(m_value, m_minimum, m_maximum));
}

void LongProgressBar::setLongValue(qint64 value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    setValue(scaled(m_value));
}

int LongProgressBar::scaled(qint64 value) const
{
    return static_cast<int>((value - m_minimum) / m_divisor);
}
