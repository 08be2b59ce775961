// The split job's texts in both languages.
#include "partora/split/splittexts.h"

#include "partora/services/language.h"
#include "partora/services/showntext.h"
#include "partora/split/piecenames.h"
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

QString SameFileRefusal(const QString &sourcePath, const QString &otherPath, bool isScript, Language language)
{
    const QString source = ShownPath(sourcePath);
    const QString other = ShownPath(FileNameOf(otherPath));
    if (german(language))
        return QStringLiteral("Die Datei ") + source + QStringLiteral(" wird nicht zerlegt: ")
               + (isScript ? QStringLiteral("Das Skript zum Zusammensetzen, ") + other + u','
                           : QStringLiteral("Das Teilstück ") + other)
               + QStringLiteral(" wäre dieselbe Datei und würde sie zerstören.");
    return QStringLiteral("The file ") + source + QStringLiteral(" is not split: ")
           + (isScript ? QStringLiteral("the join script, ") + other + u',' : QStringLiteral("the piece ") + other)
           + QStringLiteral(" would be the same file and destroy it.");
}

QString UnsafeNameRefusal(const QString &sourcePath, const QString &name, QChar character, Language language)
{
    const bool control = character.category() == QChar::Other_Control;
    const QString code = QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (german(language))
        return QStringLiteral("Die Datei ") + ShownPath(sourcePath) + QStringLiteral(" wird nicht zerlegt: Der Name ")
               + ShownPath(name) + QStringLiteral(" enthält ")
               + (control ? QStringLiteral("das Steuerzeichen ") + code
                          : QStringLiteral("das Zeichen „") + character + QStringLiteral("“"))
               + QStringLiteral(", das Windows in Dateinamen nicht erlaubt und das im Skript zum Zusammensetzen "
                                "nicht sicher stehen kann.");
    return QStringLiteral("The file ") + ShownPath(sourcePath) + QStringLiteral(" is not split: the name ")
           + ShownPath(name) + QStringLiteral(" contains ")
           + (control ? QStringLiteral("the control character ") + code
                      : QStringLiteral("the character \"") + character + u'"')
           + QStringLiteral(", which Windows does not allow in file names and which cannot stand safely in the "
                            "join script.");
}
