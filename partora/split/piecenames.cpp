/*
 * Builds every split name by string work on the source path alone, with separators as the platform
 * has them.
 */
#include "partora/split/piecenames.h"

#include <QDir>

namespace {

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/';
#else
    return c == QDir::separator();
#endif
}

} // namespace

QString PieceBaseName(const QString &path)
{
    const qsizetype fileNameStart = path.size() - FileNameOf(path).size();
    const qsizetype dot = path.lastIndexOf(u'.');
    // No dot gives -1, which lies before the file name's start just like a folder's dot, so archiv
    // becomes archiv.; film.tar.gz becomes film.tar.
    return dot < fileNameStart ? path + u'.' : path.left(dot + 1);
}

QString PieceName(const QString &baseName, qint64 pieceNumber)
{
    return baseName + QString::number(pieceNumber).rightJustified(3, u'0');
}

QString ScriptName(const QString &baseName)
{
    return baseName + QStringLiteral("bat");
}

QString FileNameOf(const QString &path)
{
    qsizetype start = path.size();
    while (start > 0 && !isSeparator(path[start - 1]))
        --start;
    return path.mid(start);
}
