// Reading and writing whole files in tests.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// False when the file cannot be written whole.
bool writeFile(const QString &path, const QByteArray &data);
