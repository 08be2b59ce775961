// Cuts a source file into numbered pieces beside it (film.001, film.002, …) and writes
// beside them the batch script that joins them back. Knows no window, settings or log:
// it tells its caller what it does through a SplitObserver.
//
// It never changes a file the user did not ask to change: a split whose pieces or
// script would be the source itself, or whose names could not stand safely in the
// script, is refused before anything is written (see splitsafety.h); every new file is
// created afresh, never through a link; and the script appears only when complete.
#pragma once

#include "partora/services/language.h"
#include "partora/split/copybytes.h"
#include "partora/split/earliersplit.h"
#include "partora/split/piecenames.h"
#include "platform/runtimeerror.h"

#include <QString>

#include <optional>

class SplitObserver
{
public:
    virtual ~SplitObserver() = default;
    // Pieces or a join script stand at this split's names, and no script there joins a
    // file of the source's name: they may be another file's only copy. Answers whether
    // they may be replaced; the split ends with nothing changed when not. No, unless an
    // observer asks the user.
    virtual bool mayReplaceEarlierSplit(const QString &sourcePath, const EarlierSplit &earlier);
    // Before anything of piece n is touched; offset is where it starts in the source.
    virtual void pieceStarting(int pieceNumber, qint64 offset, const QString &pieceName);
    // What stood at a piece's name, or a link at the script's name, has just been deleted
    // (a link itself, never its target).
    virtual void pieceReplaced(const QString &pieceName);
    // Between the steps of a long piece's copy: the source is copied up to sourceOffset.
    virtual void bytesCopied(qint64 sourceOffset);
    // The piece is complete and listed in the script.
    virtual void pieceWritten(const QString &pieceName);
};

// Writes every piece of the sourceLength bytes at sourcePath, pieceSize bytes each but
// the last, and the script; with deleteFlag the script deletes the pieces and itself
// after a join that gave the source's length. The pieces and the script get the
// source's permission bits for reading and writing. The script's notice and a refusal's
// message are in the given language.
// Returns a refusal (SplitRefused) or, when the observer kept another file's pieces, an
// error numbered SplitDeclined before anything is written. Stops at the first file
// error and returns it; the pieces written so far stay on disk, the unfinished script
// does not.
[[nodiscard]] std::optional<RuntimeError> WritePiecesAndScript(const QString &sourcePath, qint64 sourceLength,
                                                               qint64 pieceSize, bool deleteFlag, Language language,
                                                               SplitObserver &observer,
                                                               CopyMethod copyMethod = CopyMethod::Fastest);
