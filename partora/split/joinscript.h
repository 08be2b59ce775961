// Reading a join script (film.bat) back as data, so that Partora can join the pieces
// itself where the script cannot run. It is parsed, never run: only what Partora's own
// writer produces is accepted — the comment header naming Partora, the copy lines with
// the writer's quoting and % doubling, their continuation lines, the optional code page
// line, and after a join that deletes: the length check and the delete lines. Anything
// else refuses the join with a message that names the line, and nothing on disk changes.
#pragma once

#include "partora/services/language.h"
#include "platform/runtimeerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The number of a refused join script, beside the classic numbers of file errors.
inline constexpr int JoinRefused = 1002;

inline bool IsJoinRefusal(const RuntimeError &error)
{
    return error.number == JoinRefused;
}

// A script that passed every check. All names are plain file names in the script's
// folder: no folder, no drive, nothing Windows would not allow as a name.
struct JoinScript
{
    QString folder;         // the script's folder: the pieces and the joined file are there
    QString scriptName;     // the script's own file name, as it was found
    QString joinedName;     // the file the pieces join into
    QStringList pieceNames; // in the order they are joined
    // The joined file's length that the script checks before it deletes; only a script
    // with delete lines has one.
    std::optional<qint64> joinedLength;
    // Whether the script deletes the pieces after a join that gave the right length.
    bool deletesPieces = false;
    // Whether its last line deletes this very script: a script renamed since it was
    // written names another file there, which is then left alone.
    bool deletesItself = false;

    QString pathOf(const QString &fileName) const;
};

struct JoinScriptOrError
{
    std::optional<JoinScript> script;
    std::optional<RuntimeError> error; // JoinRefused, or the classic number of a read error
};

// The largest script read; the writer's scripts for the largest splits stay far below it.
inline constexpr qint64 MaxJoinScriptBytes = 4 * 1024 * 1024;

// Reads the script at scriptPath; a refusal's message is in the given language.
[[nodiscard]] JoinScriptOrError ReadJoinScript(const QString &scriptPath, Language language);
// Parses the bytes of a script found at scriptPath (which names it in messages and gives
// its folder).
[[nodiscard]] JoinScriptOrError ParseJoinScript(const QByteArray &bytes, const QString &scriptPath,
                                                Language language);
