// The texts the split job shows in the window and writes to the log, in the current
// language where it has two.
#pragma once

#include "partora/services/language.h"

#include <QString>
#include <QStringList>
#include <QTime>

// "Quelldatei: …" with the size in whole KB; the same in both languages.
QString SourceLine(const QString &sourcePath, qint64 sourceLength);
// The step caption above the progress bar, and the status box's line for the same step.
QString CopyingCaption(const QString &pieceName, Language language);
QString CopyingStatusLine(const QString &pieceName, Language language);
QString PieceReplacedLine(const QString &pieceName, Language language);
QString PieceWrittenLine(const QString &pieceName, Language language);
QString SplitFinishedLine(Language language);
QString FinishedCaption();
// Shown 3 seconds after a split ended, with the time it is shown.
QString CompletionMessage(const QTime &now, Language language);
QString SourceTooSmallMessage(Language language);
QString DiskFullMessage(Language language);
// Why a split is refused before anything is written: a piece or the join script
// (isScript) at otherPath would be the source file itself.
QString SameFileRefusal(const QString &sourcePath, const QString &otherPath, bool isScript, Language language);
// Why a split is refused before anything is written: the name that the join script
// would hold contains a character that no script may hold.
QString UnsafeNameRefusal(const QString &sourcePath, const QString &name, QChar character, Language language);

// What makes a name one that Windows would read as another, or one that cannot be
// written safely at all.
enum class NameProblem {
    EndsInBlankOrDot,        // Windows drops them, so the join writes another file
    DeviceName,              // CON, NUL, COM1, …: no file can stand under it on Windows
    PercentInScriptName,     // expanded as a variable when the script is started
    NotInFileSystemEncoding, // the path read back names another file, or none
};
// Why a split is refused before anything is written: name (of the source, a piece or
// the join script) has the given problem.
QString WindowsNameRefusal(const QString &sourcePath, const QString &name, NameProblem problem, Language language);
// Asks before a split replaces pieces or a join script that another file's split left
// (names, in the folder of sourcePath); otherTarget is the file their script joins, ""
// when there is no script to tell.
QString ReplaceEarlierSplitQuestion(const QString &sourcePath, const QStringList &names, const QString &otherTarget,
                                    Language language);
// The status and log line of a split that the user called off to keep another file's
// pieces.
QString SplitDeclinedLine(Language language);
// Added to the completion status when a name is so long that, with a folder before it,
// the join on Windows would pass the length that paths may have there.
QString LongNameForWindowsNote(const QString &name, Language language);
