// The texts of the join: why a join script is refused, and what the join job shows in
// the window and writes to the log, in the current language.
#pragma once

#include "partora/services/language.h"

#include <QString>
#include <QTime>

// Why a join script is not accepted.
enum class ScriptFault {
    TooLarge,        // the file is far larger than any script Partora writes
    NoLineEnd,       // a line does not end with CR LF
    TooLong,         // a line the interpreter would cut
    NotUtf8,         // after the UTF-8 code page line, bytes that are not UTF-8
    NotHeader,       // not the comment header Partora writes
    EndsEarly,       // the script ends before its last line
    NotCopyLine,     // not a copy line in the writer's form
    OutsideFolder,   // a name with a folder, a drive, or . or ..
    UnsafeCharacter, // a name with a character Windows does not allow
    DroppedEnding,   // a name ending in a dot or blank, which Windows drops
    ReservedName,    // a device name of Windows
    PieceOutOfOrder, // not the next piece of the split
    OtherJoinedFile, // a continuation line that appends to another file
    JoinedIsPiece,   // the joined file would be a piece or the script
    NotLengthCheck,  // not the writer's check of the joined length
    NotDeleteLine,   // not a delete line in the writer's form
    DeletesOther,    // deletes something else than the pieces and the script
    UnexpectedLine,  // a line after the script's last one
};

struct ScriptProblem
{
    int line = 0;  // counted from 1; 0 for the whole file
    ScriptFault fault = ScriptFault::NotHeader;
    QString name;  // the file name concerned, where there is one
};

// The message of a refused join script: the script, the line and the reason.
QString JoinScriptRefusal(const QString &scriptPath, const ScriptProblem &problem, Language language);

// Why the pieces of a script that was read are not joined.
enum class JoinFault {
    PieceMissing,    // name: the piece
    PieceNotAFile,   // name: the piece, a folder or a device
    PieceUnreadable, // name: the piece; detail: the system's reason
    LengthMismatch,  // the pieces hold actual bytes, the script checks for expected
    JoinedIsFolder,  // name: the joined file's name, taken by a folder
    JoinedExists,    // name: the joined file, which the user did not agree to replace
    WrongLength,     // the joined file came out with actual bytes instead of expected
};

struct JoinProblem
{
    JoinFault fault = JoinFault::PieceMissing;
    QString name;
    QString detail;
    qint64 expected = 0;
    qint64 actual = 0;
};

// The message of a join refused or stopped before the joined file got its name; the
// pieces are all still there.
QString JoinRefusal(const QString &scriptPath, const JoinProblem &problem, Language language);

// The open-file dialog of the join: its title and the kind of file it offers.
QString JoinScriptDialogTitle(Language language);
QString JoinScriptFilter(Language language);
// Asked before an existing file at joinedPath is replaced by the joined file.
QString ReplaceJoinedQuestion(const QString &joinedPath, Language language);
// The log's and status box's first line of a join; the same in both languages.
QString JoinStartLine(const QString &scriptPath, const QString &joinedPath, qint64 joinedLength);
// The step caption above the progress bar, and the status box's line for the same step.
QString JoiningCaption(const QString &pieceName, Language language);
QString JoiningStatusLine(const QString &pieceName, Language language);
QString PieceJoinedLine(const QString &pieceName, Language language);
QString JoinFinishedLine(Language language);
// Shown 3 seconds after a join ended, with the time it is shown.
QString JoinCompletionMessage(const QTime &now, Language language);
