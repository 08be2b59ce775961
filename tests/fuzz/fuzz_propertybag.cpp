// Any bytes as a saved property bag: what is read is saved in the bag's own form, and
// that form reads back as the same bag and is saved as the same text again.
#include "platform/propertybag.h"
#include "tests/fuzz/fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto read = PropertyBag::fromJson(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (read.error)
        return 0;
    const QByteArray saved = read.bag.toJson();
    const auto again = PropertyBag::fromJson(saved);
    FUZZ_CHECK(!again.error);
    FUZZ_CHECK(again.bag == read.bag);
    FUZZ_CHECK(again.bag.toJson() == saved);
    return 0;
}
