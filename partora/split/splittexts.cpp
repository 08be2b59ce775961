// The split job's texts in both languages.
#include "partora/split/splittexts.h"

#include "partora/services/language.h"
#include "partora/services/showntext.h"
#include "partora/split/piecenames.h"
#include "platform/rounding.h"

namespace {

// Every two-language text in this file goes through this test: only Language::German gives the
// German wording, and any other value gives the English one.
bool german(Language language) { return language == Language::German; }

} // namespace

// The line has one wording for both languages, and the language is not asked for.
QString SourceLine(const QString &sourcePath, qint64 sourceLength)
{
    // The byte count becomes kilobytes of 1024 bytes, rounded by roundHalfEven to a whole number.
    // For example, 1536 bytes is 1.5 KB and 2 is shown, and 512 bytes is 0.5 KB and 0 is shown.
    const auto kilobytes = static_cast<qint64>(roundHalfEven(sourceLength / 1024.0));
    // The blank after "(KB)" is part of the returned text.
    return QStringLiteral("Quelldatei: ") + sourcePath + QStringLiteral(", Groesse: ") + QString::number(kilobytes)
           + QStringLiteral("(KB) ");
}

// The caption and the status line below differ only in the German capital K. In English both give
// the same text.
QString CopyingCaption(const QString &pieceName, Language language)
{
    return (german(language) ? QStringLiteral("Kopiere Daten nach ") : QStringLiteral("copy file to ")) + pieceName;
}

QString CopyingStatusLine(const QString &pieceName, Language language)
{
    return (german(language) ? QStringLiteral("kopiere Daten nach ") : QStringLiteral("copy file to ")) + pieceName;
}

// "deleted" is the wording for a piece whose earlier file was replaced by this split.
QString PieceReplacedLine(const QString &pieceName, Language language)
{
    return german(language) ? QStringLiteral("Datei ") + pieceName + QStringLiteral(" gelöscht")
                            : QStringLiteral("file ") + pieceName + QStringLiteral(" deleted");
}

// Both wordings end in a blank, like SourceLine's.
QString PieceWrittenLine(const QString &pieceName, Language language)
{
    return german(language) ? QStringLiteral("Datei ") + pieceName + QStringLiteral(" geschrieben ")
                            : QStringLiteral("file ") + pieceName + QStringLiteral(" written ");
}

// The two wordings say the same thing with different words, so they do not match word for word.
QString SplitFinishedLine(Language language)
{
    return german(language) ? QStringLiteral("Dateisplit Fertig") : QStringLiteral("Spliting is ready");
}

// The caption is German whatever the language, because the function takes no language.
QString FinishedCaption()
{
    return QStringLiteral("Fertig!");
}

QString CompletionMessage(const QTime &now, Language language)
{
    // The time is on a 24-hour clock with two digits in each field. For example, 9:05:03 in the
    // morning gives "09:05:03".
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    // German puts "Uhr fertig!" after the time, and English ends with the time.
    return german(language) ? QStringLiteral("Spliting ist seit: ") + time + QStringLiteral(" Uhr fertig!")
                            : QStringLiteral("Spliting finished since: ") + time;
}

// The "\n" in each wording puts the second sentence on its own line.
QString SourceTooSmallMessage(Language language)
{
    return german(language)
               ? QStringLiteral("Die ausgewählte Datei ist kleiner als die angegebene Dateigröße. \n"
                                "Keine Zerlegung erforderlich.")
               : QStringLiteral("the selected file is smaller as the named spliting size. \nSpliting is not possible");
}

// Each wording has three lines, split at its "\n" breaks.
QString DiskFullMessage(Language language)
{
    return german(language) ? QStringLiteral("Es steht kein Speicherplatz zur Verfügung.\n"
                                             "Schaffen Sie freien Speicherplatz \n"
                                             "und starten Sie das Programm nocheinmal!")
                            : QStringLiteral("No freespace available!\nTry to get freespace \n"
                                             "and run the application again!");
}

namespace {

// The common start of every refusal: which file is not split.
QString notSplit(const QString &sourcePath, Language language)
{
    // The refusal names the whole source path as ShownPath gives it, not only its file name. The
    // text ends in ": " so that the reason can follow directly.
    return german(language) ? QStringLiteral("Die Datei ") + ShownPath(sourcePath) + QStringLiteral(" wird nicht zerlegt: ")
                            : QStringLiteral("The file ") + ShownPath(sourcePath) + QStringLiteral(" is not split: ");
}

} // namespace

// Every refusal built from notSplit reads as one sentence: the common start, then the reason.
QString SameFileRefusal(const QString &sourcePath, const QString &otherPath, bool isScript, Language language)
{
    // Only the file name of the clashing piece or script is shown, because it lies in the same
    // folder as the source.
    const QString other = ShownPath(FileNameOf(otherPath));
    // With isScript the name stands between commas, for example "the join script, a.bat, would be
    // the same file". Without it the text reads "the piece a.001 would be the same file".
    if (german(language))
        return notSplit(sourcePath, language)
               + (isScript ? QStringLiteral("Das Skript zum Zusammensetzen, ") + other + u','
                           : QStringLiteral("Das Teilstück ") + other)
               + QStringLiteral(" wäre dieselbe Datei und würde sie zerstören.");
    return notSplit(sourcePath, language)
           + (isScript ? QStringLiteral("the join script, ") + other + u',' : QStringLiteral("the piece ") + other)
           + QStringLiteral(" would be the same file and destroy it.");
}

// The name is shown whole, and the character that caused the refusal is named separately.
QString UnsafeNameRefusal(const QString &sourcePath, const QString &name, QChar character, Language language)
{
    // A control character cannot be seen, so it is given by its code. Any other character is shown
    // itself inside quotation marks, which are „…“ in German and "…" in English.
    const bool control = character.category() == QChar::Other_Control;
    // QChar::unicode() is a 16-bit value, so it is padded to at least four hex digits. toUpper
    // then capitalises those digits and leaves "U+" as it is. For example, 0x7f gives "U+007F".
    const QString code = QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (german(language))
        return notSplit(sourcePath, language) + QStringLiteral("Der Name ") + ShownPath(name) + QStringLiteral(" enthält ")
               + (control ? QStringLiteral("das Steuerzeichen ") + code
                          : QStringLiteral("das Zeichen „") + character + QStringLiteral("“"))
               + QStringLiteral(", das Windows in Dateinamen nicht erlaubt und das im Skript zum Zusammensetzen "
                                "nicht sicher stehen kann.");
    return notSplit(sourcePath, language) + QStringLiteral("the name ") + ShownPath(name) + QStringLiteral(" contains ")
           + (control ? QStringLiteral("the control character ") + code
                      : QStringLiteral("the character \"") + character + u'"')
           + QStringLiteral(", which Windows does not allow in file names and which cannot stand safely in the "
                            "join script.");
}

// Each NameProblem has its own reason sentence, and it is appended to the common start from
// notSplit.
QString WindowsNameRefusal(const QString &sourcePath, const QString &name, NameProblem problem, Language language)
{
    // The shown name is worked out once and used by every case.
    const QString shown = ShownPath(name);
    const bool de = german(language);
    QString reason;
    // The switch has no default. A value outside the four enumerators leaves reason empty, so only
    // the common start is returned.
    switch (problem) {
    case NameProblem::EndsInBlankOrDot:
        reason = de ? QStringLiteral("Der Name „") + shown
                          + QStringLiteral("“ endet auf ein Leerzeichen oder einen Punkt. Windows lässt beides weg, "
                                           "sodass das Zusammensetzen eine andere Datei schreiben würde.")
                    : QStringLiteral("the name \"") + shown
                          + QStringLiteral("\" ends in a blank or a dot. Windows drops both, so the join would write "
                                           "another file.");
        break;
    case NameProblem::DeviceName:
        reason = de ? QStringLiteral("Der Name ") + shown
                          + QStringLiteral(" ist unter Windows ein Gerätename (wie CON, PRN, AUX, NUL, COM1 oder "
                                           "LPT1), unter dem keine Datei stehen kann.")
                    : QStringLiteral("the name ") + shown
                          + QStringLiteral(" is a device name on Windows (like CON, PRN, AUX, NUL, COM1 or LPT1), "
                                           "under which no file can be stored.");
        break;
    // This case speaks only of the join script's name, since the "%" is read when the script is
    // started.
    case NameProblem::PercentInScriptName:
        reason = de ? QStringLiteral("Der Name des Skripts zum Zusammensetzen, ") + shown
                          + QStringLiteral(", enthält „%“, das Windows beim Start des Skripts durch den Wert einer "
                                           "Variablen ersetzt, sodass ein anderes Skript laufen könnte.")
                    : QStringLiteral("the name of the join script, ") + shown
                          + QStringLiteral(", contains \"%\", which Windows replaces by the value of a variable when "
                                           "the script is started, so another script could run.");
        break;
    case NameProblem::NotInFileSystemEncoding:
        reason = de ? QStringLiteral("Der Name ") + shown
                          + QStringLiteral(" enthält Zeichen, die in der Kodierung des Dateisystems nicht gültig "
                                           "sind, sodass eine andere Datei zerlegt werden könnte.")
                    : QStringLiteral("the name ") + shown
                          + QStringLiteral(" holds characters that are not valid in the file system's encoding, so "
                                           "another file could be split in its place.");
        break;
    }
    // The text is built from the common start and the reason, the same way in both languages.
    return notSplit(sourcePath, language) + reason;
}

QString SplitDeclinedLine(Language language)
{
    // This line says that the split left the earlier pieces and script in the folder untouched.
    return german(language) ? QStringLiteral("Nicht zerlegt: Die vorhandenen Teilstücke und das Skript bleiben, wie sie sind.")
                            : QStringLiteral("Not split: the pieces and the script already there stay as they are.");
}

QString LongNameForWindowsNote(const QString &name, Language language)
{
    // The 260 in the text is the same limit that LongForWindowsPath measures against, counted with
    // the closing NUL.
    return german(language)
               ? QStringLiteral("Hinweis: Der Name ") + ShownPath(name)
                     + QStringLiteral(" ist für Windows sehr lang. Dort lassen sich die Teile nur in einem Ordner "
                                      "mit kurzem Pfad zusammensetzen (Pfade bis 260 Zeichen).")
               : QStringLiteral("Note: the name ") + ShownPath(name)
                     + QStringLiteral(" is long for Windows. There, the pieces can be joined only in a folder with a "
                                      "short path (paths up to 260 characters).");
}

QString ReplaceEarlierSplitQuestion(const QString &sourcePath, const QStringList &names, const QString &otherTarget,
                                    Language language)
{
    // Each name is cut to its file name before ShownPath, since all of them lie in the folder of
    // sourcePath.
    QStringList shown;
    for (const QString &name : names)
        shown << ShownPath(FileNameOf(name));
    // The names are joined into one line with ", ". For example, pieces at "/d/a.001" and
    // "/d/a.002" give "a.001, a.002" before ShownPath changes anything. An empty list leaves that
    // line empty.
    const QString list = shown.join(QStringLiteral(", "));
    // The source is named by its file name only, like the list, so that both read as names in the
    // same folder.
    const QString source = ShownPath(FileNameOf(sourcePath));
    // An empty otherTarget drops the part in parentheses. Any other value is shown whole through
    // ShownPath, without being cut to a file name.
    if (german(language))
        return QStringLiteral("Im Ordner stehen schon Teilstücke oder ein Skript zum Zusammensetzen, die nicht zur Datei ")
               + source + QStringLiteral(" gehören")
               + (otherTarget.isEmpty() ? QString() : QStringLiteral(" (sie setzen ") + ShownPath(otherTarget)
                                                          + QStringLiteral(" zusammen)"))
               + QStringLiteral(":\n") + list
               + QStringLiteral("\n\nSollen sie ersetzt werden? Was sie zusammensetzen, ginge dabei verloren.");
    // A blank line separates the list from the question in both languages.
    return QStringLiteral("The folder already holds pieces or a join script that do not belong to the file ") + source
           + (otherTarget.isEmpty() ? QString() : QStringLiteral(" (they join ") + ShownPath(otherTarget) + u')')
           + QStringLiteral(":\n") + list + QStringLiteral("\n\nReplace them? What they join would be lost.");
}
