// Cuts a source file into numbered pieces beside it (film.001, film.002, …) and writes
// beside them the batch script that joins them back. Knows no window, settings or log:
// it tells its caller what it does through a SplitObserver.
#pragma once

#include "partora/services/language.h"
#include "partora/split/copybytes.h"
#include "platform/runtimeerror.h"

#include <QString>

#include <optional>

class SplitObserver
{
public:
    virtual ~SplitObserver() = default;
    // Before anything of piece n is touched; offset is where it starts in the source.
    virtual void pieceStarting(int pieceNumber, qint64 offset, const QString &pieceName);
    // An earlier file of the piece's name has just been deleted.
    virtual void pieceReplaced(const QString &pieceName);
    // The piece is complete and listed in the script.
    virtual void pieceWritten(const QString &pieceName);
};

// The path cut just after its last "." (dot included), or the path and "." when it has
// none. The dot may lie in a folder name: C:\Alt.2002\archiv gives C:\Alt.
QString PieceBaseName(const QString &path);

// The part of path after its last separator; "" when it ends with one.
QString FileNameOf(const QString &path);

// Writes every piece of the sourceLength bytes at sourcePath, pieceSize bytes each but
// the last, and the script; estimatedCount decides the delete lines only, which come
// when deleteFlag is set. The script's notice is in the given language.
// Stops at the first file error and returns it; what was written so far stays on disk.
std::optional<RuntimeError> WritePiecesAndScript(const QString &sourcePath, qint64 sourceLength,
                                                 qint64 pieceSize, qint64 estimatedCount, bool deleteFlag, Language language,
                                                 SplitObserver &observer,
                                                 CopyMethod copyMethod = CopyMethod::Fastest);
