// Tells a program whether another copy of it is already running for this user, by a
// lock file in the user's runtime folder. The first copy holds the lock until it ends;
// a lock left behind by a copy that died is recovered.
#pragma once

#include <QLockFile>
#include <QString>

class SingleInstanceLock
{
public:
    // name: what the lock file is called, without folder or extension.
    explicit SingleInstanceLock(const QString &name);

    // True when this process holds the lock: no other copy is running.
    bool isFirstInstance() const { return m_first; }

    static QString lockFilePath(const QString &name);

private:
    QLockFile m_lock;
    bool m_first = false;
};
