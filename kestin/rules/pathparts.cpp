// Folder and file-name parts of a path.
#include "kestin/rules/pathparts.h"

namespace Kestin {

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\' || c == u':';
}

qsizetype nameStart(const QString &path)
{
    qsizetype start = path.size();
    while (start > 0 && !isSeparator(path[start - 1]))
        --start;
    return start;
}

} // namespace

QString FolderOf(const QString &path)
{
    QString folder = path.left(nameStart(path));
    // One trailing separator goes, except the root folder's own.
    if (folder.endsWith(u'\\') || (folder.endsWith(u'/') && folder.size() > 1))
        folder.chop(1);
    return folder;
}

QString FileTitleOf(const QString &path)
{
    return path.mid(nameStart(path));
}

} // namespace Kestin
