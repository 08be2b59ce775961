/*
 * Finds the folders where a program keeps files for a while and creates private folders on demand.
 * TempFolder and UserStateFolder only work out paths and create nothing; MakePrivateFolder walks
 * up to the first folder that exists, then creates each missing one on the way back down,
 * owner-only.
 */
#include "platform/tempfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString TempFolder()
{
    QString folder = QDir::toNativeSeparators(QDir::tempPath());
    // Drops trailing separators but stops at a root, so "/tmp/" becomes "/tmp" while "/" or "C:\"
    // stays whole.
    while (folder.size() > 1 && folder.endsWith(QDir::separator()) && !QDir(folder).isRoot())
        folder.chop(1);
    return folder;
}

QString UserStateFolder()
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#else
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or empty variable is not absolute, so it falls back to the home folder like a
    // relative value.
    if (QDir::isAbsolutePath(state))
        return QDir::cleanPath(state);
    return QDir::homePath() + QStringLiteral("/.local/state");
#endif
}

bool MakePrivateFolder(const QString &folder)
{
    // Cleaned and in "/" form so that QFileInfo::path yields each parent in turn.
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    // At the top, a root such as "/" or a relative "." is its own parent; if that does not exist
    // as a folder, the recursion ends in failure.
    if (parent == path || !MakePrivateFolder(parent))
        return false;
    // Another program may have made it meanwhile, which is just as good.
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(path).isDir();
}
