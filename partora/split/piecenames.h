// The names a split gives its files: the pieces beside the source (film.001, film.002, …)
// and the script that joins them (film.bat), all derived from the source's path.
#pragma once

#include <QString>

// The path cut just after the last "." of its file name (dot included), or the path and
// "." when the file name has none. A dot in a folder name does not count, so the pieces
// of C:\Alt.2002\archiv are archiv.001 … beside it, not Alt.001 in the parent folder.
QString PieceBaseName(const QString &path);

// The base name followed by the piece number in at least three digits: film.001.
QString PieceName(const QString &baseName, qint64 pieceNumber);

// The base name followed by "bat": film.bat.
QString ScriptName(const QString &baseName);

// The part of path after its last separator; "" when it ends with one.
QString FileNameOf(const QString &path);
