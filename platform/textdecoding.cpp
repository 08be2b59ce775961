// Windows-1252, and decoding UTF-8 with a Windows-1252 fallback for single bytes.
#include "platform/textdecoding.h"

#include <algorithm>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A continuation byte has the bit form 10xxxxxx.
bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at data[i], or 0 when there is none: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
int utf8SequenceLength(const unsigned char *data, qsizetype size, qsizetype i)
{
    const unsigned char lead = data[i];
    int length = 0;
    char32_t minimum = 0;
    char32_t code = 0;
    // ASCII is a sequence of one byte; a continuation byte or 0xF8..0xFF cannot lead one and gives
    // 0 below.
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the data is not valid.
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        if (!isContinuation(data[i + k]))
            return 0;
        code = (code << 6) | (data[i + k] & 0x3F);
    }
    // Catches what the bit patterns let through: C0 80 gives 0, below 0x80 (overlong); ED A0 80
    // gives 0xD800 (a surrogate); F4 90 80 80 gives 0x110000 (too large).
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QChar Windows1252Character(unsigned char byte)
{
    // The table starts at byte 0x80, so 0x80 is its entry 0.
    return QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte));
}

std::optional<char> Windows1252Byte(QChar character)
{
    const char16_t c = character.unicode();
    // ASCII and 0xA0..0xFF are the same byte as character; everything else must be found in the
    // table, the five control characters U+0081, U+008D, U+008F, U+0090 and U+009D included, so
    // U+0081 gives 0x81 and U+20AC gives 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto high = std::find(Windows1252High.begin(), Windows1252High.end(), c);
    if (high == Windows1252High.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (high - Windows1252High.begin()));
}

QString DecodeUtf8OrWindows1252(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    text.reserve(size);
    // Valid runs are decoded in one call each; an invalid byte first flushes the run before it,
    // then adds its own character. For 'a' E9 'b', E9 leads a three-byte form but 'b' is no
    // continuation, so the result is "a", "é", "b".
    qsizetype runStart = 0; // start of the run of valid UTF-8 not yet decoded
    qsizetype i = 0;
    while (i < size) {
        const int length = utf8SequenceLength(data, size, i);
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        text += Windows1252Character(data[i]);
        runStart = ++i;
    }
    // The last run; empty input gives an empty text.
    text += QString::fromUtf8(bytes.constData() + runStart, size - runStart);
    return text;
}
