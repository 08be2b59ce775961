/*
 * Cuts the source into pieces of pieceSize bytes beside it and writes the join script, one line
 * per piece. Names and earlier splits are checked before the source is opened, and the old script
 * is removed before any piece is touched. The script gets its name only in the last step, through
 * PendingScript.
 */
#include "partora/split/piecewriter.h"

#include "partora/split/pendingscript.h"
#include "partora/split/rejoinscript.h"
#include "partora/split/splitsafety.h"

#include <QFileInfo>

// The default declines, so an observer that does not override it makes such a split end in
// SplitDeclined.
bool SplitObserver::mayReplaceEarlierSplit(const QString &, const EarlierSplit &)
{
    return false;
}
void SplitObserver::pieceStarting(int, qint64, const QString &) {}
void SplitObserver::pieceReplaced(const QString &) {}
void SplitObserver::bytesCopied(qint64) {}
void SplitObserver::pieceWritten(const QString &) {}

namespace {

// What clearTheWay found and did.
struct Cleared
{
    bool removed = false;
    bool wasLink = false;
    std::optional<RuntimeError> error;
};

// Removes whatever stands at path: a file, or a link (even one to nothing) without
// touching its target. Tells whether there was something and whether it was a link.
Cleared clearTheWay(const QString &path)
{
    // QFileInfo follows links, so a link to nothing reports no file; isSymLink still catches it.
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return {};
    return {true, entry.isSymLink(), BinaryFile::remove(path)};
}

} // namespace

std::optional<RuntimeError> WritePiecesAndScript(const QString &sourcePath, qint64 sourceLength, qint64 pieceSize,
                                                 bool deleteFlag, Language language, SplitObserver &observer,
                                                 CopyMethod copyMethod)
{
    // A size below 1 would divide by zero in the count below.
    if (pieceSize < 1)
        return RuntimeError::withNumber(RuntimeError::InvalidProcedureCall, sourcePath);
    const QString baseName = PieceBaseName(sourcePath);
    const QString scriptName = ScriptName(baseName);
    // Rounded up: 2500 bytes in pieces of 1000 gives (2500 + 999) / 1000 = 3; a length of 0 gives
    // no pieces but still a script.
    const qint64 pieceCount = (sourceLength + pieceSize - 1) / pieceSize;

    if (auto refusal = RefuseUnsafeNames(sourcePath, language))
        return refusal;
    if (auto refusal = RefuseOverwritingSource(sourcePath, pieceCount, language))
        return refusal;
    const EarlierSplit earlier = FindEarlierSplit(sourcePath, pieceCount);
    if (earlier.belongsToAnotherFile(sourcePath) && !observer.mayReplaceEarlierSplit(sourcePath, earlier))
        return RuntimeError{SplitDeclined, sourcePath};
    BinaryFile source;
    if (auto error = source.open(sourcePath, BinaryFile::Mode::Read))
        return error;
    // A private file's pieces are as private as the file.
    const int permissions = source.permissions() & 0666;

    // An earlier script goes first, so a split that fails leaves none that lists pieces
    // of another split; only a link there is worth telling the user about.
    const Cleared oldScript = clearTheWay(scriptName);
    if (oldScript.error)
        return oldScript.error;
    if (oldScript.wasLink)
        observer.pieceReplaced(scriptName);
    PendingScript script(scriptName);
    if (auto error = script.create(permissions))
        return error;
    RejoinScript text(sourcePath, deleteFlag);
    if (auto error = script.write(text.header(language)))
        return error;

    qint64 offset = 0;
    for (int pieceNumber = 1; pieceNumber <= pieceCount; ++pieceNumber, offset += pieceSize) {
        const QString pieceName = PieceName(baseName, pieceNumber);
        observer.pieceStarting(pieceNumber, offset, pieceName);
        // An old piece or link at this name is removed first, and pieceReplaced tells the caller
        // whatever kind it was.
        const Cleared oldPiece = clearTheWay(pieceName);
        if (oldPiece.error)
            return oldPiece.error;
        if (oldPiece.removed)
            observer.pieceReplaced(pieceName);
        BinaryFile piece;
        if (auto error = piece.open(pieceName, BinaryFile::Mode::CreateNew, permissions))
            return error;
        // The last piece takes the rest: with 2500 bytes and pieces of 1000, the third starts at
        // offset 2000 and gets min(1000, 500) = 500 bytes.
        if (auto error = CopyBytes(std::min(pieceSize, sourceLength - offset), source, piece, copyMethod,
                                   [&](qint64 copied) { observer.bytesCopied(offset + copied); }))
            return error;
        if (auto error = piece.close())
            return error;
        // A piece is listed only after it is closed, so the script never lists a piece whose write
        // failed.
        if (auto error = script.write(text.listPiece(pieceNumber)))
            return error;
        observer.pieceWritten(pieceName);
    }

    if (auto error = source.close())
        return error;
    if (auto error = script.write(text.endOfCopy()))
        return error;
    if (deleteFlag) {
        if (auto error = script.write(text.deleteLines(pieceCount, sourceLength)))
            return error;
    }
    // Only here does the script get its name; every earlier return leaves it to PendingScript's
    // destructor.
    return script.commit();
}
