#include "platform/appendonlyfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

#include <chrono>
#include <thread>

namespace {

// Another writer holds the lock only for the few microseconds of one line; one that
// holds it longer has stopped, and a line is better written without the lock then
// than not at all.
constexpr std::chrono::seconds LockPatience{2};

} // namespace

AppendOnlyFile::~AppendOnlyFile()
{
    if (isOpen())
        ::close(m_descriptor);
}

#ifdef Q_OS_WIN

std::optional<RuntimeError> AppendOnlyFile::open(const QString &path)
{
    m_path = path;
    m_descriptor = ::_wopen(reinterpret_cast<const wchar_t *>(path.utf16()),
                            _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (m_descriptor < 0)
        return RuntimeError::fromErrno(errno, path);
    return std::nullopt;
}

// A lock on a byte far past any log's end, so that it keeps no reader from the text.
bool AppendOnlyFile::tryLock() const
{
    OVERLAPPED place{};
    place.Offset = 0xffffffff;
    place.OffsetHigh = 0x7fffffff;
    return ::LockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(m_descriptor)),
                        LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place);
}

void AppendOnlyFile::unlock() const
{
    OVERLAPPED place{};
    place.Offset = 0xffffffff;
    place.OffsetHigh = 0x7fffffff;
    ::UnlockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(m_descriptor)), 0, 1, 0, &place);
}

bool AppendOnlyFile::endsWithLineFeed() const
{
    const __int64 size = ::_lseeki64(m_descriptor, 0, SEEK_END);
    if (size <= 0 || ::_lseeki64(m_descriptor, size - 1, SEEK_SET) != size - 1)
        return true;
    char last = 0;
    return ::_read(m_descriptor, &last, 1) != 1 || last == '\n';
}

#else

namespace {

RuntimeError refusal(const QString &reason, const QString &path)
{
    return {RuntimeError::PathFileAccessError, reason + QStringLiteral(": ") + path};
}

} // namespace

std::optional<RuntimeError> AppendOnlyFile::open(const QString &path)
{
    m_path = path;
    // Not blocking, so that a pipe in the file's place is refused below instead of
    // waiting for a reader; read access is for the last byte of the file.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0) {
        if (errno == ELOOP)
            return refusal(QStringLiteral("Symbolischer Link an Stelle der Datei, nicht geöffnet"), path);
        return RuntimeError::fromErrno(errno, path);
    }
    struct stat info;
    std::optional<RuntimeError> refused;
    if (::fstat(descriptor, &info) != 0)
        refused = RuntimeError::fromErrno(errno, path);
    else if (!S_ISREG(info.st_mode))
        refused = refusal(QStringLiteral("Keine gewöhnliche Datei, nicht geöffnet"), path);
    else if (info.st_uid != ::geteuid())
        refused = refusal(QStringLiteral("Datei eines anderen Benutzers, nicht geöffnet"), path);
    if (refused) {
        ::close(descriptor);
        return refused;
    }
    m_descriptor = descriptor;
    return std::nullopt;
}

bool AppendOnlyFile::tryLock() const
{
    int result;
    do
        result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void AppendOnlyFile::unlock() const
{
    ::flock(m_descriptor, LOCK_UN);
}

bool AppendOnlyFile::endsWithLineFeed() const
{
    struct stat info;
    if (::fstat(m_descriptor, &info) != 0 || info.st_size == 0)
        return true;
    char last = 0;
    // A file whose end cannot be read gets no blank line on suspicion.
    return ::pread(m_descriptor, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

#endif

std::optional<RuntimeError> AppendOnlyFile::appendLine(const QByteArray &line)
{
    // From the look at the last byte to the end of the write, no other writer of the
    // file writes: what another one has only half written cannot pass for a line cut
    // short and give us a blank line, nor can its line be cut by ours.
    const auto giveUp = std::chrono::steady_clock::now() + LockPatience;
    bool locked = tryLock();
    while (!locked && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        locked = tryLock();
    }
    const auto error = appendUnderLock(line);
    if (locked)
        unlock();
    return error;
}

std::optional<RuntimeError> AppendOnlyFile::appendUnderLock(const QByteArray &line)
{
    const QByteArray data = endsWithLineFeed() ? line : QByteArrayLiteral("\r\n") + line;
    const char *rest = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const auto written = ::write(m_descriptor, rest, static_cast<unsigned>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return RuntimeError::fromErrno(errno, m_path);
        }
        if (written == 0) // nothing taken and no reason named: the disk is full
            return RuntimeError::withNumber(RuntimeError::DiskFull, m_path);
        rest += written;
        left -= written;
    }
    return std::nullopt;
}
