// Any text as a date and as a time: a text that cannot be read stays as it is; a normal
// form has the layout of its format, names a real date or time, never a negative year,
// and normalises to itself.
#include "kestin/rules/datetimetext.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QRegularExpression>

namespace Kestin {} // where the library declares its names
using namespace Kestin;

namespace {

void checkDate(const QString &text)
{
    QString date = text;
    if (!NormDatum(date)) {
        FUZZ_CHECK(date == text);
        return;
    }
    if (date.isEmpty())
        return; // the empty template
    static const QRegularExpression layout(QStringLiteral("^(\\d\\d)\\.(\\d\\d)\\.(\\d+)$"));
    const auto parts = layout.match(date);
    FUZZ_CHECK(parts.hasMatch());
    const int day = parts.captured(1).toInt();
    const int month = parts.captured(2).toInt();
    const int year = parts.captured(3).toInt();
    FUZZ_CHECK(year >= 100);
    FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year));
    QString again = date;
    FUZZ_CHECK(NormDatum(again));
    FUZZ_CHECK(again == date);
}

void checkTime(const QString &text)
{
    QString time = text;
    if (!NormZeit(time)) {
        FUZZ_CHECK(time == text);
        return;
    }
    static const QRegularExpression layout(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$"));
    FUZZ_CHECK(layout.match(time).hasMatch());
    QString again = time;
    FUZZ_CHECK(NormZeit(again));
    FUZZ_CHECK(again == time);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkDate(text);
    checkTime(text);
    return 0;
}
