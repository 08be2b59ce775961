// The texts of the error report.
#include "partora/services/errortext.h"

QString ErrorMessageText(const RuntimeError &error)
{
    // The number is written in decimal, and the description follows unchanged, so any line breaks
    // in it add lines to the box.
    return QStringLiteral("Fehler: ") + QString::number(error.number) + QStringLiteral("\nBeschreibung:\n")
           + error.description;
}

QString ErrorLogLine(const RuntimeError &error)
{
    return QStringLiteral("Fehler: ") + QString::number(error.number) + u' ' + error.description;
}
