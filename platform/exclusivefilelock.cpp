#include "platform/exclusivefilelock.h"

#ifdef Q_OS_WIN
#include <QLockFile>
#else
#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#endif

ExclusiveFileLock::ExclusiveFileLock(QString lockFilePath)
    : m_path(std::move(lockFilePath))
{
}

#ifdef Q_OS_WIN

// Windows has no queue of waiters for a lock file that a process can join with a time
// limit; its lock files are taken by trying again until the time is up.
ExclusiveFileLock::~ExclusiveFileLock() = default;

bool ExclusiveFileLock::lock(std::chrono::milliseconds timeout)
{
    if (!m_lockFile)
        m_lockFile = std::make_unique<QLockFile>(m_path);
    return m_lockFile->isLocked() || m_lockFile->tryLock(static_cast<int>(timeout.count()));
}

#else

namespace {

int flockRetrying(int descriptor, int operation)
{
    int result;
    do
        result = ::flock(descriptor, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

// A wait for the lock on a thread of its own: the system offers no flock with a time
// limit, and interrupting one with a timer signal would take a signal handler away from
// the program that uses us. When the caller stops waiting, the thread owns the
// descriptor and closes it, which lets go of the lock should it be granted later.
struct PendingLock
{
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool granted = false;
    bool abandoned = false;
};

// True when the lock was granted within timeout. Otherwise the descriptor is closed,
// now or when the abandoned wait ends.
bool waitForLock(int descriptor, std::chrono::milliseconds timeout)
{
    auto pending = std::make_shared<PendingLock>();
    try {
        std::thread([pending, descriptor] {
            const bool granted = flockRetrying(descriptor, LOCK_EX) == 0;
            const std::lock_guard guard(pending->mutex);
            if (pending->abandoned) {
                ::close(descriptor);
                return;
            }
            pending->done = true;
            pending->granted = granted;
            pending->answered.notify_one();
        }).detach();
    } catch (const std::system_error &) { // no thread to be had: no wait either
        ::close(descriptor);
        return false;
    }
    std::unique_lock guard(pending->mutex);
    if (!pending->answered.wait_for(guard, timeout, [&] { return pending->done; })) {
        pending->abandoned = true;
        return false;
    }
    if (!pending->granted)
        ::close(descriptor);
    return pending->granted;
}

} // namespace

ExclusiveFileLock::~ExclusiveFileLock()
{
    if (m_descriptor < 0)
        return;
    // Unlocked by name, not only by closing: a child forked meanwhile shares the open file.
    ::flock(m_descriptor, LOCK_UN);
    ::close(m_descriptor);
}

bool ExclusiveFileLock::lock(std::chrono::milliseconds timeout)
{
    if (m_descriptor >= 0)
        return true;
    const int descriptor =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return false;
    if (flockRetrying(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            ::close(descriptor);
            return false;
        }
        if (!waitForLock(descriptor, timeout))
            return false; // the wait has seen to the descriptor
    }
    m_descriptor = descriptor;
    return true;
}

#endif
