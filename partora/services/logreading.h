// Reading the whole log for the log viewer. The log is written in the locale's encoding
// (UTF-8); a log carried over from Windows may hold Windows-1252 bytes, which are read
// as such.
#pragma once

#include "platform/runtimeerror.h"

#include <QString>

#include <optional>

struct LogFileText
{
    QString text; // "" when there is no such file
    std::optional<RuntimeError> error; // why a log that exists could not be read
};

[[nodiscard]] LogFileText ReadLogFile(const QString &path);
