// Any user mask and any text, and any character typed at any place of the field: the
// text laid on the mask has the mask's length with every literal in its place, typing
// keeps that shape, and the caret stays inside the text.
//
// Input layout: mask length, caret, selection length, character (two bytes, low first),
// upper-case flag, then the mask followed by the text in UTF-8.
#include "kestin/rules/inputmask.h"
#include "tests/fuzz/fuzzcheck.h"

namespace Kestin {} // where the library declares its names
using namespace Kestin;

namespace {

void checkShape(const InputMask &mask, const QString &text)
{
    FUZZ_CHECK(text.size() == mask.mask().size());
    for (qsizetype i = 0; i < text.size(); ++i)
        FUZZ_CHECK(InputMask::isPlaceholder(mask.mask()[i]) || text[i] == mask.mask()[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t HeaderSize = 6;
    if (size < HeaderSize)
        return 0;
    const QString rest = QString::fromUtf8(reinterpret_cast<const char *>(data + HeaderSize),
                                           static_cast<qsizetype>(size - HeaderSize));
    const InputMask mask(rest.left(data[0] % 17));
    const QString text = rest.mid(mask.mask().size());

    const QString shaped = mask.ApplyMask(text);
    if (mask.isEmpty()) {
        FUZZ_CHECK(shaped == text);
    } else {
        checkShape(mask, shaped);
        FUZZ_CHECK(mask.ApplyMask(shaped) == shaped);
    }

    const int caret = data[1] % (shaped.size() + 1);
    const int selection = data[2] % (shaped.size() - caret + 1);
    const auto character = static_cast<char16_t>(data[3] | data[4] << 8);
    const InputMask::Edit edit = mask.type(shaped, caret, selection, character, data[5] & 1);
    if (edit.accepted && !edit.passOn) {
        FUZZ_CHECK(edit.caret >= 0 && edit.caret <= edit.text.size());
        if (!mask.isEmpty())
            checkShape(mask, edit.text);
    }
    const int next = mask.NextMaskPos(caret, shaped.size());
    const int previous = mask.PrevMaskPos(caret);
    FUZZ_CHECK(next >= caret && next <= std::max<qsizetype>(shaped.size(), caret));
    FUZZ_CHECK(previous >= 0 && previous <= caret);
    return 0;
}
