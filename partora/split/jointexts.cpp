// The join's texts in both languages.
#include "partora/split/jointexts.h"

#include "partora/services/showntext.h"
#include "partora/split/splittexts.h"
#include "platform/rounding.h"

namespace {

// Any language other than German gets the English texts.
bool german(Language language) { return language == Language::German; }

QString quoted(const QString &name, Language language)
{
    // German wraps the shown name in „…“ and English in straight double quotes.
    return german(language) ? QStringLiteral("„") + ShownPath(name) + QStringLiteral("“")
                            : u'"' + ShownPath(name) + u'"';
}

// English reasons start in lower case because they follow "line N " or the colon in notJoined;
// none ends with a full stop, since notJoined adds it.
QString reason(const ScriptProblem &problem, Language language)
{
    const QString name = quoted(problem.name, language);
    const bool de = german(language);
    switch (problem.fault) {
    case ScriptFault::TooLarge:
        return de ? QStringLiteral("Die Datei ist viel größer als jedes Skript, das Partora schreibt")
                  : QStringLiteral("the file is far larger than any script Partora writes");
    case ScriptFault::NoLineEnd:
        return de ? QStringLiteral("endet nicht mit CR LF") : QStringLiteral("does not end with CR LF");
    case ScriptFault::TooLong:
        return de ? QStringLiteral("ist länger als 8191 Zeichen") : QStringLiteral("is longer than 8191 characters");
    case ScriptFault::NotUtf8:
        return de ? QStringLiteral("ist kein gültiges UTF-8") : QStringLiteral("is not valid UTF-8");
    case ScriptFault::NotHeader:
        return de ? QStringLiteral("ist nicht der Kopf, den Partora schreibt")
                  : QStringLiteral("is not the header Partora writes");
    case ScriptFault::EndsEarly:
        return de ? QStringLiteral("fehlt: Das Skript endet zu früh") : QStringLiteral("is missing: the script ends too early");
    case ScriptFault::NotCopyLine:
        return de ? QStringLiteral("ist keine Kopierzeile, wie Partora sie schreibt")
                  : QStringLiteral("is not a copy line as Partora writes it");
    case ScriptFault::OutsideFolder:
        return de ? QStringLiteral("nennt ") + name + QStringLiteral(", eine Datei außerhalb des Ordners des Skripts")
                  : QStringLiteral("names ") + name + QStringLiteral(", a file outside the script's folder");
    case ScriptFault::UnsafeCharacter:
        return de ? QStringLiteral("nennt ") + name + QStringLiteral(" mit einem Zeichen, das Windows in Dateinamen nicht erlaubt")
                  : QStringLiteral("names ") + name + QStringLiteral(" with a character Windows does not allow in file names");
    case ScriptFault::DroppedEnding:
        return de ? QStringLiteral("nennt ") + name + QStringLiteral(", das auf Punkt oder Leerzeichen endet, die Windows weglässt")
                  : QStringLiteral("names ") + name + QStringLiteral(", which ends in a dot or blank that Windows drops");
    case ScriptFault::ReservedName:
        return de ? QStringLiteral("nennt ") + name + QStringLiteral(", einen Gerätenamen von Windows")
                  : QStringLiteral("names ") + name + QStringLiteral(", a device name of Windows");
    case ScriptFault::PieceOutOfOrder:
        return de ? QStringLiteral("nennt ") + name + QStringLiteral(", nicht das nächste Teilstück")
                  : QStringLiteral("names ") + name + QStringLiteral(", which is not the next piece");
    case ScriptFault::OtherJoinedFile:
        return de ? QStringLiteral("fügt an ") + name + QStringLiteral(" an statt an die zusammengefügte Datei")
                  : QStringLiteral("appends to ") + name + QStringLiteral(" instead of the joined file");
    case ScriptFault::JoinedIsPiece:
        return de ? QStringLiteral("würde ") + name + QStringLiteral(" schreiben, ein Teilstück oder das Skript selbst")
                  : QStringLiteral("would write ") + name + QStringLiteral(", one of the pieces or the script itself");
    case ScriptFault::NotLengthCheck:
        return de ? QStringLiteral("ist nicht die Längenprüfung, die Partora schreibt")
                  : QStringLiteral("is not the length check Partora writes");
    case ScriptFault::NotDeleteLine:
        return de ? QStringLiteral("ist keine Löschzeile, wie Partora sie schreibt")
                  : QStringLiteral("is not a delete line as Partora writes it");
    case ScriptFault::DeletesOther:
        return de ? QStringLiteral("löscht ") + name + QStringLiteral(", nicht das nächste Teilstück oder das Skript")
                  : QStringLiteral("deletes ") + name + QStringLiteral(", not the next piece or the script");
    case ScriptFault::UnexpectedLine:
        return de ? QStringLiteral("folgt auf das Ende des Skripts") : QStringLiteral("follows the end of the script");
    }
    // Reached only for a fault value outside the cases above, giving an empty reason.
    return {};
}

// Expected and actual are formatted for every fault, but only LengthMismatch and WrongLength use
// them.
QString reason(const JoinProblem &problem, Language language)
{
    const QString name = quoted(problem.name, language);
    const QString expected = QString::number(problem.expected);
    const QString actual = QString::number(problem.actual);
    const bool de = german(language);
    switch (problem.fault) {
    case JoinFault::PieceMissing:
        return de ? QStringLiteral("Das Teilstück ") + name + QStringLiteral(" fehlt")
                  : QStringLiteral("the piece ") + name + QStringLiteral(" is missing");
    case JoinFault::PieceNotAFile:
        return de ? QStringLiteral("Das Teilstück ") + name + QStringLiteral(" ist keine Datei")
                  : QStringLiteral("the piece ") + name + QStringLiteral(" is not a file");
    case JoinFault::PieceUnreadable:
        return de ? QStringLiteral("Das Teilstück ") + name + QStringLiteral(" kann nicht gelesen werden (")
                        + problem.detail + u')'
                  : QStringLiteral("the piece ") + name + QStringLiteral(" cannot be read (") + problem.detail + u')';
    case JoinFault::LengthMismatch:
        // With actual 1000 and expected 1024, the English text reads "the pieces hold 1000 bytes,
        // the script expects 1024: a piece is missing or damaged".
        return de ? QStringLiteral("Die Teilstücke enthalten ") + actual + QStringLiteral(" Bytes, das Skript erwartet ")
                        + expected + QStringLiteral(": Ein Teilstück fehlt oder ist beschädigt")
                  : QStringLiteral("the pieces hold ") + actual + QStringLiteral(" bytes, the script expects ") + expected
                        + QStringLiteral(": a piece is missing or damaged");
    case JoinFault::JoinedIsFolder:
        return de ? QStringLiteral("Es gibt schon einen Ordner ") + name
                  : QStringLiteral("there is a folder ") + name + QStringLiteral(" already");
    case JoinFault::JoinedExists:
        return de ? QStringLiteral("Die Datei ") + name + QStringLiteral(" gibt es schon")
                  : QStringLiteral("the file ") + name + QStringLiteral(" exists already");
    case JoinFault::WrongLength:
        return de ? QStringLiteral("Die zusammengefügte Datei hätte ") + actual + QStringLiteral(" Bytes statt ") + expected
                  : QStringLiteral("the joined file would have ") + actual + QStringLiteral(" bytes instead of ")
                        + expected;
    }
    return {};
}

QString notJoined(const QString &scriptPath, const QString &why, Language language)
{
    const QString script = ShownPath(scriptPath);
    if (german(language))
        return QStringLiteral("Die Teilstücke von ") + script + QStringLiteral(" werden nicht zusammengefügt: ") + why
               + QStringLiteral(". Es wurde nichts verändert.");
    return QStringLiteral("The pieces of ") + script + QStringLiteral(" are not joined: ") + why
           + QStringLiteral(". Nothing was changed.");
}

} // namespace

QString JoinRefusal(const QString &scriptPath, const JoinProblem &problem, Language language)
{
    return notJoined(scriptPath, reason(problem, language), language);
}

// Adds the line prefix to the reason before notJoined wraps it.
QString JoinScriptRefusal(const QString &scriptPath, const ScriptProblem &problem, Language language)
{
    const QString why = reason(problem, language);
    // A line of zero or below means the problem belongs to no single line, like TooLarge, so the
    // reason stands alone.
    if (problem.line <= 0)
        return notJoined(scriptPath, why, language);
    const QString line = german(language) ? QStringLiteral("Zeile %1 ") : QStringLiteral("line %1 ");
    return notJoined(scriptPath, line.arg(problem.line) + why, language);
}

QString JoinScriptDialogTitle(Language language)
{
    return german(language) ? QStringLiteral("Skript zum Zusammenfügen auswählen") : QStringLiteral("Choose the join script");
}

QString JoinScriptFilter(Language language)
{
    // Follows the "Description (*.x)" form that FileRequest's name filters expect.
    return german(language) ? QStringLiteral("Skripte zum Zusammenfügen (*.bat)") : QStringLiteral("Join scripts (*.bat)");
}

QString ReplaceJoinedQuestion(const QString &joinedPath, Language language)
{
    // The "\n" splits the question into two lines, the statement and then the question.
    return german(language) ? QStringLiteral("Die Datei ") + ShownPath(joinedPath)
                                  + QStringLiteral(" gibt es schon.\nSoll sie durch die zusammengefügte Datei ersetzt werden?")
                            : QStringLiteral("The file ") + ShownPath(joinedPath)
                                  + QStringLiteral(" exists already.\nReplace it with the joined file?");
}

// This log line is German whatever the language, and it spells umlauts as ue and oe.
QString JoinStartLine(const QString &scriptPath, const QString &joinedPath, qint64 joinedLength)
{
    // The length is converted from bytes to KB and rounded with roundHalfEven, so 10240 bytes
    // gives "10(KB) " with its trailing blank.
    const auto kilobytes = static_cast<qint64>(roundHalfEven(joinedLength / 1024.0));
    return QStringLiteral("Zusammenfuegen: ") + scriptPath + QStringLiteral(", Zieldatei: ") + joinedPath
           + QStringLiteral(", Groesse: ") + QString::number(kilobytes) + QStringLiteral("(KB) ");
}

QString JoiningCaption(const QString &pieceName, Language language)
{
    // The caption and the status line differ only in the German capital letter.
    return (german(language) ? QStringLiteral("Füge Daten an aus ") : QStringLiteral("join file from ")) + pieceName;
}

QString JoiningStatusLine(const QString &pieceName, Language language)
{
    return (german(language) ? QStringLiteral("füge Daten an aus ") : QStringLiteral("join file from ")) + pieceName;
}

QString PieceJoinedLine(const QString &pieceName, Language language)
{
    // Both texts end with a blank, like the start line.
    return german(language) ? QStringLiteral("Datei ") + pieceName + QStringLiteral(" angefügt ")
                            : QStringLiteral("file ") + pieceName + QStringLiteral(" joined ");
}

QString JoinFinishedLine(Language language)
{
    return german(language) ? QStringLiteral("Zusammenfügen fertig") : QStringLiteral("Joining is ready");
}

QString JoinCompletionMessage(const QTime &now, Language language)
{
    // The time uses a 24-hour clock, such as 14:05:09; only the German text follows it with "Uhr".
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    return german(language) ? QStringLiteral("Zusammenfügen ist seit: ") + time + QStringLiteral(" Uhr fertig!")
                            : QStringLiteral("Joining finished since: ") + time;
}
