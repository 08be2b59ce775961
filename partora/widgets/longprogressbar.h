// A progress bar for 64-bit lengths: QProgressBar counts in int, so a range beyond
// that is shown scaled down, the bar looking the same.
#pragma once

#include <QProgressBar>

class LongProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit LongProgressBar(QWidget *parent = nullptr);

    void setLongRange(qint64 minimum, qint64 maximum);
    void setLongValue(qint64 value);
    qint64 longValue() const { return m_value; }

private:
    int scaled(qint64 value) const;

    qint64 m_minimum = 0;
    qint64 m_maximum = 100;
    qint64 m_value = 0;
    qint64 m_divisor = 1;
};
