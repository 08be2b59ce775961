// Any text as the number at its start: its value is a number (never NaN), its digits are
// plain digits without leading zeros, and a whole value written as a field text reads
// back as the same value.
#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"
#include "platform/leadingnumber.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cmath>

namespace Kestin {} // where the library declares its names
using namespace Kestin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    FUZZ_CHECK(!std::isnan(TextValue(text)));

    const DecimalNumber number = ReadLeadingNumber(text, Exponent::Read);
    FUZZ_CHECK(!number.digits.startsWith(u'0'));
    for (const QChar c : number.digits)
        FUZZ_CHECK(c >= u'0' && c <= u'9');
    FUZZ_CHECK(!number.digits.isEmpty() || (!number.negative && number.exponent == 0));

    for (const auto whole : {WholeValue<qint32>(text).value_or(0), qint32(WholeValue<qint16>(text).value_or(0))}) {
        FUZZ_CHECK(WholeValue<qint32>(NumText(whole, true)) == whole);
        FUZZ_CHECK(ZeroPad(whole, 2).size() >= 2);
    }
    return 0;
}
