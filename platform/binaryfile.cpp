// Unbuffered binary file access whose failures carry the classic error numbers.
#include "platform/binaryfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <io.h>
// O_EXCL alone refuses whatever stands at the path, a link included.
#define O_NOFOLLOW 0
#else
#include <unistd.h>
#endif

namespace {

// The system's file calls, under names of their own: Windows spells them with an
// underscore, and macros named open, write or close would rename BinaryFile's members.
int systemOpen(const char *path, int flags, int permissions)
{
#ifdef Q_OS_WIN
    // Windows knows only whether a file is read-only.
    return ::_open(path, flags | _O_BINARY, (permissions & 0200) ? _S_IREAD | _S_IWRITE : _S_IREAD);
#else
    return ::open(path, flags, permissions);
#endif
}

bool isPlainFile(int descriptor)
{
    struct stat info;
    return ::fstat(descriptor, &info) == 0 && (info.st_mode & S_IFMT) == S_IFREG;
}

qint64 systemRead(int descriptor, char *buffer, qint64 size)
{
#ifdef Q_OS_WIN
    return ::_read(descriptor, buffer, static_cast<unsigned>(size));
#else
    return ::read(descriptor, buffer, static_cast<size_t>(size));
#endif
}

qint64 systemWrite(int descriptor, const char *data, qint64 size)
{
#ifdef Q_OS_WIN
    return ::_write(descriptor, data, static_cast<unsigned>(size));
#else
    return ::write(descriptor, data, static_cast<size_t>(size));
#endif
}

int systemClose(int descriptor)
{
#ifdef Q_OS_WIN
    return ::_close(descriptor);
#else
    return ::close(descriptor);
#endif
}

int systemUnlink(const char *path)
{
#ifdef Q_OS_WIN
    return ::_unlink(path);
#else
    return ::unlink(path);
#endif
}

QByteArray systemPath(const QString &path)
{
    return QFile::encodeName(path);
}

// Blocks handed to one system call; large enough for speed, small enough for any system.
constexpr qint64 MaxChunk = qint64(1) << 30;

} // namespace

BinaryFile::~BinaryFile()
{
    // A file still open here is one whose writer already stopped on an error; that error
    // is what the caller was told, so a second one from closing adds nothing.
    if (isOpen())
        systemClose(m_descriptor);
}

BinaryFile::BinaryFile(BinaryFile &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_path(std::move(other.m_path))
{
}

BinaryFile &BinaryFile::operator=(BinaryFile &&other) noexcept
{
    if (this != &other) {
        if (isOpen())
            systemClose(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

std::optional<RuntimeError> BinaryFile::open(const QString &path, Mode mode, int permissions)
{
    if (isOpen())
        systemClose(m_descriptor);
    int flags = 0;
    switch (mode) {
    case Mode::Read: flags |= O_RDONLY; break;
#ifdef Q_OS_WIN
    case Mode::ReadPlainFile: flags |= O_RDONLY; break;
#else
    case Mode::ReadPlainFile: flags |= O_RDONLY | O_NOFOLLOW | O_NONBLOCK; break;
#endif
    case Mode::CreateOrTruncate: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case Mode::CreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW; break;
    case Mode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    }
#ifdef O_CLOEXEC
    flags |= O_CLOEXEC;
#endif
    m_path = path;
    m_descriptor = systemOpen(systemPath(path).constData(), flags, permissions);
    if (m_descriptor < 0)
        return RuntimeError::fromErrno(errno, path);
    if (mode == Mode::ReadPlainFile && !isPlainFile(m_descriptor)) {
        systemClose(std::exchange(m_descriptor, -1));
        return RuntimeError::withNumber(RuntimeError::PathFileAccessError, path);
    }
    return std::nullopt;
}

std::optional<RuntimeError> BinaryFile::openUnnamed(const QString &folder, int permissions, bool *supported)
{
    if (isOpen())
        systemClose(m_descriptor);
    m_path = folder;
    *supported = false;
#if defined(Q_OS_LINUX) && defined(O_TMPFILE)
    m_descriptor = ::open(systemPath(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
    if (m_descriptor >= 0) {
        *supported = true;
        return std::nullopt;
    }
    switch (errno) {
    case EOPNOTSUPP: // a file system without unnamed files
    case EISDIR:     // a kernel that does not know the flag
    case EINVAL:
        return std::nullopt;
    default:
        return RuntimeError::fromErrno(errno, folder);
    }
#else
    Q_UNUSED(permissions);
    return std::nullopt;
#endif
}

std::optional<RuntimeError> BinaryFile::linkTo(const QString &path)
{
#if defined(Q_OS_LINUX) && defined(O_TMPFILE)
    const QByteArray target = systemPath(path);
    // The descriptor itself names the file for a process allowed to do so; otherwise its
    // entry in /proc does.
    if (::linkat(m_descriptor, "", AT_FDCWD, target.constData(), AT_EMPTY_PATH) == 0) {
        m_path = path;
        return std::nullopt;
    }
    const QByteArray procEntry = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    if (::linkat(AT_FDCWD, procEntry.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) {
        m_path = path;
        return std::nullopt;
    }
    return RuntimeError::fromErrno(errno, path);
#else
    return RuntimeError::withNumber(RuntimeError::PathFileAccessError, path);
#endif
}

int BinaryFile::permissions() const
{
    struct stat info;
    if (!isOpen() || ::fstat(m_descriptor, &info) != 0)
        return 0666;
    return static_cast<int>(info.st_mode & 07777);
}

std::optional<RuntimeError> BinaryFile::readAtMost(qint64 limit, QByteArray *content)
{
    content->clear();
    constexpr qint64 Block = 65536;
    while (content->size() < limit) {
        const qint64 start = content->size();
        content->resize(std::min(start + Block, limit));
        const qint64 got = systemRead(m_descriptor, content->data() + start, content->size() - start);
        if (got < 0 && errno == EINTR) {
            content->resize(start);
            continue;
        }
        if (got <= 0) {
            const int readError = errno;
            content->resize(start);
            if (got < 0)
                return RuntimeError::fromErrno(readError, m_path);
            break;
        }
        content->resize(start + got);
    }
    return std::nullopt;
}

std::optional<RuntimeError> BinaryFile::readExactly(char *buffer, qint64 size)
{
    while (size > 0) {
        const qint64 got = systemRead(m_descriptor, buffer, std::min(size, MaxChunk));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return RuntimeError::fromErrno(errno, m_path);
        }
        if (got == 0)
            return RuntimeError::withNumber(RuntimeError::InputPastEndOfFile, m_path);
        buffer += got;
        size -= got;
    }
    return std::nullopt;
}

std::optional<RuntimeError> BinaryFile::write(const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = systemWrite(m_descriptor, data, std::min(size, MaxChunk));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return RuntimeError::fromErrno(errno, m_path);
        }
        if (written == 0) // the system accepted nothing and named no reason: the disk is full
            return RuntimeError::withNumber(RuntimeError::DiskFull, m_path);
        data += written;
        size -= written;
    }
    return std::nullopt;
}

std::optional<RuntimeError> BinaryFile::close()
{
    if (!isOpen())
        return std::nullopt;
    const int result = systemClose(std::exchange(m_descriptor, -1));
    // Network file systems may report a failed write only when the file is closed.
    if (result != 0 && errno != EINTR)
        return RuntimeError::fromErrno(errno, m_path);
    return std::nullopt;
}

std::optional<RuntimeError> BinaryFile::copyInKernel(BinaryFile &source, qint64 count, qint64 *bytesCopied)
{
    *bytesCopied = 0;
#if defined(Q_OS_LINUX)
    while (*bytesCopied < count) {
        const auto copied = ::copy_file_range(source.m_descriptor, nullptr, m_descriptor, nullptr,
                                              static_cast<size_t>(std::min(count - *bytesCopied, MaxChunk)), 0);
        if (copied < 0) {
            switch (errno) {
            case EINTR:
                continue;
            case ENOSYS:     // kernel without the call
            case EXDEV:      // older kernels: only within one file system
            case EINVAL:     // file systems or special files that do not take part
            case EOPNOTSUPP:
            case EBADF:
                return std::nullopt;
            default:
                return RuntimeError::fromErrno(errno, m_path);
            }
        }
        if (copied == 0) // the source ended early; the caller's ordinary read reports it
            return std::nullopt;
        *bytesCopied += copied;
    }
#else
    Q_UNUSED(source);
    Q_UNUSED(count);
#endif
    return std::nullopt;
}

bool BinaryFile::exists(const QString &path)
{
    struct stat info;
    return ::stat(systemPath(path).constData(), &info) == 0;
}

std::optional<RuntimeError> BinaryFile::remove(const QString &path)
{
    if (systemUnlink(systemPath(path).constData()) != 0)
        return RuntimeError::fromErrno(errno, path);
    return std::nullopt;
}
