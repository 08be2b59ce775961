// Reading, checking and completing date and time texts.
#include "kestin/rules/datetimetext.h"

#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"

#include <QDate>

#include <algorithm>
#include <optional>

namespace Kestin {

namespace {

struct DateParts
{
    int day;
    int month;
    int year;
};

std::optional<DateParts> readDate(const QString &t)
{
    std::optional<qint16> day, month, year;
    const qsizetype firstDot = t.indexOf(u'.');
    if (firstDot >= 0) {
        day = WholeValue<qint16>(t.left(firstDot));
        const QString rest = t.mid(firstDot + 1);
        const qsizetype secondDot = rest.indexOf(u'.');
        if (secondDot < 0)
            return std::nullopt;
        month = WholeValue<qint16>(rest.left(secondDot));
        year = WholeValue<qint16>(rest.mid(secondDot + 1));
    } else if (t.size() >= 6) {
        day = WholeValue<qint16>(t.mid(0, 2));
        month = WholeValue<qint16>(t.mid(2, 2));
        year = WholeValue<qint16>(t.mid(4));
    } else {
        return std::nullopt;
    }
    if (!day || !month || !year)
        return std::nullopt;
    return DateParts{*day, *month, *year};
}

// A year typed with fewer than three digits, completed to a full year.
int completedYear(int year)
{
    if (year >= 100)
        return year;
    if (year >= 10)
        return 1900 + year;
    return CurrentYear() / 100 * 100 + year;
}

int capped(int value, int largest)
{
    return std::clamp(value, 0, largest);
}

} // namespace

bool NormDatum(QString &text)
{
    const QString t = text.trimmed();
    if (t == QStringLiteral(".  .")) {
        text.clear();
        return true;
    }
    std::optional<DateParts> date = readDate(t);
    // A year with a minus cannot be typed into a date field and names no date of its
    // calendar; completed like a short year it would stay negative and change again
    // each time the date is normalised.
    if (!date || date->year < 0)
        return false;
    date->year = completedYear(date->year);
    if (date->day < 1 || date->day > 31 || date->month < 1 || date->month > 12
        || date->day > DaysInMonth(date->month, date->year))
        return false;
    text = ZeroPad(date->day, 2) + u'.' + ZeroPad(date->month, 2) + u'.' + NumText(date->year, true);
    return true;
}

bool NormZeit(QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        t = QStringLiteral("00:00");
    const qsizetype colon = t.indexOf(u':');
    if (colon < 0 || colon > 2)
        return false;
    const std::optional<qint16> hours = WholeValue<qint16>(t.left(colon));
    const QString rest = t.mid(colon + 1);
    const qsizetype secondColon = rest.indexOf(u':');
    std::optional<qint16> minutes, seconds = qint16(0);
    if (secondColon >= 0) {
        minutes = WholeValue<qint16>(rest.left(secondColon));
        seconds = WholeValue<qint16>(rest.mid(secondColon + 1));
    } else {
        minutes = WholeValue<qint16>(rest);
    }
    if (!hours || !minutes || !seconds)
        return false;
    text = ZeroPad(capped(*hours, 23), 2) + u':' + ZeroPad(capped(*minutes, 59), 2) + u':'
        + ZeroPad(capped(*seconds, 59), 2);
    return true;
}

int DaysInMonth(int month, int year)
{
    // QDate counts in the proleptic Gregorian calendar but has no year 0; the year
    // before 1 is -1 there, with the same leap rule shifted by one.
    const int qtYear = year <= 0 ? year - 1 : year;
    return QDate(qtYear, month, 1).daysInMonth();
}

int DaysInMonth(int month)
{
    return DaysInMonth(month, CurrentYear());
}

QString TodayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

int CurrentYear()
{
    return QDate::currentDate().year();
}

} // namespace Kestin
