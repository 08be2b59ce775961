// Text in code page 850, the OEM code page in which the Windows command interpreter of
// Western European systems reads a batch file. It holds the German and Western
// European letters; the common umlauts stand where code page 437 has them too.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text's bytes in code page 850; nothing when one of its characters has no place there.
std::optional<QByteArray> ToCodePage850(const QString &text);

// The text that bytes in code page 850 stand for; every byte has a character there.
QString FromCodePage850(const QByteArray &bytes);
