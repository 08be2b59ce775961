// The split job's texts in both languages.
#include "partora/split/splittexts.h"

#include "partora/services/language.h"
#include "platform/rounding.h"

namespace {

bool german(Language language) { return language == Language::German; }

} // namespace

QString SourceLine(const QString &sourcePath, qint64 sourceLength)
{
    const auto kilobytes = static_cast<qint64>(roundHalfEven(sourceLength / 1024.0));
    return QStringLiteral("Quelldatei: ") + sourcePath + QStringLiteral(", Groesse: ") + QString::number(kilobytes)
           + QStringLiteral("(KB) ");
}

QString CopyingCaption(const QString &pieceName, Language language)
{
    return (german(language) ? QStringLiteral("Kopiere Daten nach ") : QStringLiteral("copy file to ")) + pieceName;
}

QString CopyingStatusLine(const QString &pieceName, Language language)
{
    return (german(language) ? QStringLiteral("kopiere Daten nach ") : QStringLiteral("copy file to ")) + pieceName;
}

QString PieceReplacedLine(const QString &pieceName, Language language)
{
    return german(language) ? QStringLiteral("Datei ") + pieceName + QStringLiteral(" gelöscht")
                            : QStringLiteral("file ") + pieceName + QStringLiteral(" deleted");
}

QString PieceWrittenLine(const QString &pieceName, Language language)
{
    return german(language) ? QStringLiteral("Datei ") + pieceName + QStringLiteral(" geschrieben ")
                            : QStringLiteral("file ") + pieceName + QStringLiteral(" written ");
}

QString SplitFinishedLine(Language language)
{
    return german(language) ? QStringLiteral("Dateisplit Fertig") : QStringLiteral("Spliting is ready");
}

QString FinishedCaption()
{
    return QStringLiteral("Fertig!");
}

QString CompletionMessage(const QTime &now, Language language)
{
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    return german(language) ? QStringLiteral("Spliting ist seit: ") + time + QStringLiteral(" Uhr fertig!")
                            : QStringLiteral("Spliting finished since: ") + time;
}

QString SourceTooSmallMessage(Language language)
{
    return german(language)
               ? QStringLiteral("Die ausgewählte Datei ist kleiner als die angegebene Dateigröße. \n"
                                "Keine Zerlegung erforderlich.")
               : QStringLiteral("the selected file is smaller as the named spliting size. \nSpliting is not possible");
}

QString DiskFullMessage(Language language)
{
    return german(language) ? QStringLiteral("Es steht kein Speicherplatz zur Verfügung.\n"
                                             "Schaffen Sie freien Speicherplatz \n"
                                             "und starten Sie das Programm nocheinmal!")
                            : QStringLiteral("No freespace available!\nTry to get freespace \n"
                                             "and run the application again!");
}
