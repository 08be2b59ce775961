// Whole-file replacement through QSaveFile, with the classic error numbers.
#include "platform/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// Why the step on file that has just failed failed: errno tells where the system said
// why; Qt's own refusals (an existing file that is not writable) and a write the system
// cut short leave none.
RuntimeError failureOf(const QSaveFile &file, const QString &path)
{
    if (errno != 0)
        return RuntimeError::fromErrno(errno, path);
    if (file.error() == QFileDevice::ResourceError)
        return RuntimeError::withNumber(RuntimeError::DiskFull, path);
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return RuntimeError::withNumber(RuntimeError::PermissionDenied, path);
    return RuntimeError::withNumber(RuntimeError::PathFileAccessError, path);
}

} // namespace

std::optional<RuntimeError> ReplaceWholeFile(const QString &path, const QByteArray &content,
                                             std::optional<QFileDevice::Permissions> newFilePermissions)
{
    QSaveFile file(path);
    const bool isNew = !QFileInfo::exists(path);
    errno = 0;
    // Unbuffered, so that a full disk shows in the write itself: a buffered QSaveFile
    // whose data fails to reach the disk only when it is flushed on commit still
    // renames the cut-short file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(file, path);
    // Set on the temporary file, before any content is in it.
    if (isNew && newFilePermissions && !file.setPermissions(*newFilePermissions)) {
        const RuntimeError error = failureOf(file, path);
        file.cancelWriting();
        return error;
    }
    // A full disk shows as a short write; the temporary file goes and the old file stays.
    errno = 0;
    if (file.write(content) != content.size()) {
        const RuntimeError error = errno != 0 ? failureOf(file, path)
                                              : RuntimeError::withNumber(RuntimeError::DiskFull, path);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return failureOf(file, path);
    return std::nullopt;
}
