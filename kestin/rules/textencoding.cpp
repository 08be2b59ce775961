// UTF-8 and Windows-1252 for text files that may come from Windows.
#include "kestin/rules/textencoding.h"

#include "platform/textdecoding.h"

#include <QStringDecoder>

namespace Kestin {

namespace {

// The byte-order mark is matched and stripped here; DecodeText reports it as Utf8WithBom so that
// EncodeText can put it back in front.
const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    // Stateless makes a multi-byte sequence cut off at the end of the bytes an error instead of
    // state kept for a later call, so a truncated file falls back to Windows-1252.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    // One character per byte, so the text has exactly as many characters as there were bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = Windows1252Character(static_cast<unsigned char>(bytes[i]));
    return text;
}

std::optional<QByteArray> encodeWindows1252(const QString &text)
{
    // One byte per UTF-16 unit; the first unit with no Windows-1252 byte fails the whole text,
    // with no partial result.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> byte = Windows1252Byte(text[i]);
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

} // namespace

DecodedText DecodeText(const QByteArray &bytes)
{
    // Bytes EF BB BF 41 give "A" as Utf8WithBom; when the rest after the mark is not valid UTF-8,
    // all the bytes, mark included, are read as Windows-1252. Empty bytes decode as Utf8.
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
    // Reached only by a value outside the three enumerators.
    return std::nullopt;
}

} // namespace Kestin
