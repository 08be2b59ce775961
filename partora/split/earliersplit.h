// What an earlier split left at the names a split is about to write: pieces and a join
// script of the same base (film.001 …, film.bat). When that script joins a file of the
// source's own name, the same file is being split again and they are replaced as they
// are. Otherwise they may be another file's only copy (the pieces of film.mkv when
// film.avi is split), and the user must agree before they are replaced.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct EarlierSplit
{
    QStringList names;  // pieces 1 to pieceCount and the script that stand there; links
                        // do not count, as replacing one loses no data
    QString joinedName; // the file the script standing there joins; "" when none is read

    // Whether replacing them could destroy another file's pieces.
    bool belongsToAnotherFile(const QString &sourcePath) const;
};

EarlierSplit FindEarlierSplit(const QString &sourcePath, qint64 pieceCount);

// The name of the file a join script writes, read as data from its first copy line;
// nothing when the text holds no copy line of the form this program writes.
std::optional<QString> JoinedNameInScript(const QByteArray &script);
