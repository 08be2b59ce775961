// How an unexpected error reaches the user and the log: its number and its German
// description, the same in both languages.
#pragma once

#include "platform/runtimeerror.h"

#include <QString>

// The message box text: "Fehler: <n>", "Beschreibung:", the description, on three lines.
QString ErrorMessageText(const RuntimeError &error);
// The log line: "Fehler: <n> <description>".
QString ErrorLogLine(const RuntimeError &error);
