// The names a split gives its files: the pieces beside the source (film.001, film.002, …)
// and the script that joins them (film.bat), all derived from the source's path.
#pragma once

#include <QString>

// The path cut just after its last "." (dot included), or the path and "." when it has
// none. The dot may lie in a folder name: C:\Alt.2002\archiv gives C:\Alt.
QString PieceBaseName(const QString &path);

// The base name followed by the piece number in at least three digits: film.001.
QString PieceName(const QString &baseName, qint64 pieceNumber);

// The base name followed by "bat": film.bat.
QString ScriptName(const QString &baseName);

// The part of path after its last separator; "" when it ends with one.
QString FileNameOf(const QString &path);
