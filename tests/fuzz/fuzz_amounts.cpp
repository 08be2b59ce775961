// Any text as an amount with 0 to 5 decimals (the first byte chooses): the amount is
// written with a decimal comma and exactly that many decimals, writing it again changes
// nothing, and its count of smallest units gives the same text back. A text whose
// amount cannot be carried stays as it is.
#include "kestin/rules/amounts.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QRegularExpression>

namespace Kestin {} // where the library declares its names
using namespace Kestin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int decimals = data[0] % 6;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QString formatted = FormatBetrag(text, decimals);
    const QRegularExpression layout(decimals == 0 ? QStringLiteral("^-?\\d+$")
                                                  : QStringLiteral("^-?\\d+,\\d{%1}$").arg(decimals));
    if (!layout.match(formatted).hasMatch()) {
        FUZZ_CHECK(formatted == text);
        return 0;
    }
    if (formatted == text && !ScaleBetrag(text, decimals))
        return 0; // digits beyond 64 bits: they stay as typed
    FUZZ_CHECK(FormatBetrag(formatted, decimals) == formatted);
    const auto units = ScaleBetrag(formatted, decimals);
    FUZZ_CHECK(units);
    FUZZ_CHECK(FormatBetrag(*units, decimals) == formatted);
    return 0;
}
