// The encodings of text files that may come from Windows: such a file is UTF-8 when its
// bytes are valid UTF-8 (with or without a byte-order mark), else Windows-1252, the
// code page files were written in there. Writing gives the same bytes back, so a file
// keeps the encoding it came in.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Kestin {

enum class TextEncoding {
    Utf8,
    Utf8WithBom, // UTF-8 behind the byte-order mark EF BB BF
    Windows1252,
};

struct DecodedText
{
    QString text; // without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// The text of a file's bytes and the encoding they were read in. Every byte of a
// Windows-1252 file has a character, so nothing is lost on the way back.
DecodedText DecodeText(const QByteArray &bytes);

// The bytes of text in encoding; nothing when Windows-1252 cannot hold one of its
// characters.
std::optional<QByteArray> EncodeText(const QString &text, TextEncoding encoding);

} // namespace Kestin
