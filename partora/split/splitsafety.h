// The checks that refuse a split before anything is written, when its pieces or its
// join script would destroy the source file, or when a name could not stand safely in
// the script. A refusal is a RuntimeError numbered SplitRefused whose description, in
// the caller's language, names the file and says why; the caller shows it as it is.
#pragma once

#include "partora/services/language.h"
#include "platform/runtimeerror.h"

#include <QString>

#include <optional>

// The number of a refused split, beside the classic numbers of file errors.
inline constexpr int SplitRefused = 1001;

inline bool IsSplitRefusal(const RuntimeError &error)
{
    return error.number == SplitRefused;
}

// The number of a split that the user called off before anything was written, when
// asked whether another file's pieces may be replaced.
inline constexpr int SplitDeclined = 1002;

// Refuses names that the join script cannot hold, or that Windows would read as another
// name: the source's own, which the script joins into, the pieces' and the script's.
// Also refuses a source path that does not name exactly the file it was read from.
[[nodiscard]] std::optional<RuntimeError> RefuseUnsafeNames(const QString &sourcePath, Language language);

// Refuses when the script or one of the pieceCount pieces would be the source file:
// the same device and inode (a hard or symbolic link to it included), or a name that
// Windows, where the script runs, reads as the source's (case and trailing blanks and
// dots ignored).
[[nodiscard]] std::optional<RuntimeError> RefuseOverwritingSource(const QString &sourcePath, qint64 pieceCount,
                                                                  Language language);

// The longest name of the split (the source's, the last piece's or the script's) when it
// is too long for a path on Windows in all but the shortest folders; nothing otherwise.
// Not a refusal: the pieces can still be joined here or in a short folder there.
std::optional<QString> NameLongForWindows(const QString &sourcePath, qint64 pieceCount);
