// An exclusive lock that the writers of one file take on a lock file beside it.
//
// The system holds the lock for the open lock file (flock). Writers that wait sleep in
// the system's queue for that file and are woken when the holder lets go, instead of
// looking again every so often and losing each time to a writer that came at the right
// moment, so none is passed over until its time is up. A holder that dies loses the
// lock with its process: a lock never goes stale.
#pragma once

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

class ExclusiveFileLock
{
public:
    // The lock file is created (readable by the user only) when it is missing, and it
    // stays: removing it would let two writers lock two different files.
    explicit ExclusiveFileLock(QString lockFilePath);
    ~ExclusiveFileLock(); // lets go of the lock
    ExclusiveFileLock(const ExclusiveFileLock &) = delete;
    ExclusiveFileLock &operator=(const ExclusiveFileLock &) = delete;

    // Waits at most timeout for the lock. False when it was not granted in time (its
    // holder hangs) or the lock file cannot be opened.
    bool lock(std::chrono::milliseconds timeout);

private:
    QString m_path;
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> m_lockFile;
#else
    int m_descriptor = -1;
#endif
};
