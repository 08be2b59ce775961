// The single-instance lock file in the user's runtime folder.
#include "platform/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock(const QString &name)
    : m_lock(lockFilePath(name))
{
    // Only a dead holder makes the lock stale, never its age: a program may run for weeks.
    m_lock.setStaleLockTime(0);
    m_first = m_lock.tryLock(0);
}

QString SingleInstanceLock::lockFilePath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + name + QStringLiteral(".lock");
}
