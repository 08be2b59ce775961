// Text in code page 850, the OEM code page in which the Windows command interpreter of
// Western European systems reads a batch file. It holds the German and Western
// European letters; the German ones stand where code page 437, the OEM code page of
// English Windows, has them too, but other letters (ø, Ø, Á, …) do not.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text's bytes in code page 850; nothing when one of its characters has no place there.
std::optional<QByteArray> ToCodePage850(const QString &text);

// Whether bytes in code page 850 read as the same text in code page 437.
bool ReadsAlikeInCodePage437(const QByteArray &bytes);

// The text that bytes in code page 850 stand for.
QString FromCodePage850(const QByteArray &bytes);
