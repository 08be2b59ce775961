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

// Refuses names that the join script cannot hold: the source's own, which the script
// joins into, and the pieces', whose stem may come from a folder (C:\Alt.2002\archiv).
[[nodiscard]] std::optional<RuntimeError> RefuseUnsafeNames(const QString &sourcePath, Language language);

// Refuses when the script or one of the pieceCount pieces would be the source file:
// the same device and inode (a hard or symbolic link to it included), or a name that
// differs from it only in case, since Windows, where the script runs, ignores case.
[[nodiscard]] std::optional<RuntimeError> RefuseOverwritingSource(const QString &sourcePath, qint64 pieceCount,
                                                                  Language language);
