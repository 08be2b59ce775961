// Joins the pieces a join script lists back into the file they were cut from, as the
// script would on Windows, but checked: every piece must be there before anything is
// written; the joined file is written under a temporary name beside it, never through a
// link, and gets its name only once its length is right; an existing file of that name
// is replaced only when the caller says so. Pieces and script are deleted, by their exact
// names, only after such a join and only when the script says so. A failure at any point
// removes the temporary file and leaves every piece as it was.
// Knows no window, settings or log: it tells its caller what it does through a JoinObserver.
#pragma once

#include "partora/services/language.h"
#include "partora/split/copybytes.h"
#include "partora/split/joinscript.h"
#include "platform/runtimeerror.h"

#include <QList>
#include <QString>

#include <optional>

class JoinObserver
{
public:
    virtual ~JoinObserver() = default;
    // Before piece n is read; offset is where it starts in the joined file.
    virtual void pieceStarting(int pieceNumber, qint64 offset, const QString &pieceName);
    // Between the steps of a long piece's copy: the joined file holds joinedLength bytes.
    virtual void bytesCopied(qint64 joinedLength);
    // The piece is in the joined file.
    virtual void pieceJoined(const QString &pieceName);
    // After the verified join: a piece or the script itself has been deleted.
    virtual void fileDeleted(const QString &fileName);
};

// What a join would do, found before anything is written.
struct JoinInspection
{
    std::optional<RuntimeError> error; // JoinRefused, in the caller's language
    QList<qint64> pieceLengths;        // in the script's order
    qint64 joinedLength = 0;           // the sum of the pieces, which the script's check agrees with
    bool joinedExists = false;         // a file or a link stands at the joined file's name
};

// Checks that every piece is a readable file, that together they have the length the
// script checks for, and whether the joined file's name is taken.
[[nodiscard]] JoinInspection InspectJoin(const JoinScript &script, Language language);

// Joins the pieces of script, replacing an existing joined file only with
// replaceExisting, then deletes what the script deletes. Returns the first error: a
// refusal (JoinRefused) or a file error with its classic number.
[[nodiscard]] std::optional<RuntimeError> JoinPieces(const JoinScript &script, bool replaceExisting, Language language,
                                                     JoinObserver &observer,
                                                     CopyMethod copyMethod = CopyMethod::Fastest);
