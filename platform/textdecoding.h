// Text files that may come from Windows (logs and phrase files written by older versions
// or other programs) are read as UTF-8 where their bytes are valid UTF-8, and as
// Windows-1252 where they are not, so neither kind of file shows replacement characters.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The character a byte stands for in Windows-1252. Its five unassigned bytes stand for
// the control characters of the same number, as Windows itself reads them, so that every
// byte reads and writes back unchanged.
QChar Windows1252Character(unsigned char byte);
// The Windows-1252 byte of a character; nothing when the code page cannot hold it.
std::optional<char> Windows1252Byte(QChar character);

// The text of bytes: every valid UTF-8 sequence decoded as UTF-8, every other byte as
// the Windows-1252 character it stands for.
QString DecodeUtf8OrWindows1252(const QByteArray &bytes);
