// UTF-8 and Windows-1252 for text files that may come from Windows.
#include "kestin/popups/textencoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace Kestin {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The characters of the bytes 0x80 to 0x9F in Windows-1252. The five bytes that code
// page leaves unassigned stand for the control characters of the same number, as
// Windows itself reads them, so that every file reads and writes back unchanged.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte <= 0x9F ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<QByteArray> encodeWindows1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes[i] = static_cast<char>(c);
            continue;
        }
        const auto high = std::find(Windows1252High.begin(), Windows1252High.end(), c);
        if (high == Windows1252High.end())
            return std::nullopt;
        bytes[i] = static_cast<char>(0x80 + (high - Windows1252High.begin()));
    }
    return bytes;
}

} // namespace

DecodedText DecodeText(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom)) {
        if (auto text = decodeUtf8(QByteArrayView(bytes).sliced(Utf8Bom.size())))
            return {*text, TextEncoding::Utf8WithBom};
    } else if (auto text = decodeUtf8(bytes)) {
        return {*text, TextEncoding::Utf8};
    }
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

std::optional<QByteArray> EncodeText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8WithBom: return Utf8Bom + text.toUtf8();
    case TextEncoding::Windows1252: return encodeWindows1252(text);
    }
    return std::nullopt;
}

} // namespace Kestin
