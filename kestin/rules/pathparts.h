// Splitting a path into its folder and file-name parts, as the phrase-file field and the
// file dialog need them. Besides this platform's "/", the old separators "\" and ":"
// still cut, since forms saved on another platform name their files that way.
#pragma once

#include <QString>

namespace Kestin {

// The folder part of path, without a trailing separator (the root "/" stays): "" for a
// bare file name, "C:" for "C:\phrasen.set".
QString FolderOf(const QString &path);

// The file-name part of path: everything behind the last separator.
QString FileTitleOf(const QString &path);

} // namespace Kestin
