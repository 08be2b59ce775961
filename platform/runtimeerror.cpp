// Classic run-time error numbers and their German descriptions for file errors.
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

// Numbers with no text of their own, PathFileAccessError among them, get the general path/file
// access text.
QString classicDescription(int number)
{
    switch (number) {
    case RuntimeError::InvalidProcedureCall: return QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument");
    case RuntimeError::FileNotFound: return QStringLiteral("Datei nicht gefunden");
    case RuntimeError::DeviceIoError: return QStringLiteral("Geräte-E/A-Fehler");
    case RuntimeError::DiskFull: return QStringLiteral("Datenträger voll");
    case RuntimeError::InputPastEndOfFile: return QStringLiteral("Einlesen hinter Dateiende");
    case RuntimeError::PermissionDenied: return QStringLiteral("Zugriff verweigert");
    case RuntimeError::PathNotFound: return QStringLiteral("Pfad nicht gefunden");
    case RuntimeError::InvalidFileFormat: return QStringLiteral("Ungültiges Dateiformat");
    default: return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    }
}

// Reduces an errno value to one of the classic numbers; every value without a case of its own
// becomes PathFileAccessError. EDQUOT is only listed where the system defines it.
int numberForErrno(int errnum, const QString &path)
{
    switch (errnum) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return RuntimeError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return RuntimeError::PermissionDenied;
    case ENOTDIR:
        return RuntimeError::PathNotFound;
    case ENOENT:
        // A missing file in an existing folder is "file not found"; a missing folder
        // on the way to it is "path not found".
        return QFileInfo(path).absoluteDir().exists() ? RuntimeError::FileNotFound
                                                      : RuntimeError::PathNotFound;
    case EIO:
        return RuntimeError::DeviceIoError;
    default:
        return RuntimeError::PathFileAccessError;
    }
}

} // namespace

// Each part joins with ": " only when it is non-empty; for example 53 with path "a/b.txt" on
// Windows gives "Datei nicht gefunden: a\b.txt".
RuntimeError RuntimeError::withNumber(int number, const QString &path, const QString &detail)
{
    QString description = classicDescription(number);
    if (!path.isEmpty())
        description += QStringLiteral(": ") + QDir::toNativeSeparators(path);
    if (!detail.isEmpty())
        description += QStringLiteral(": ") + detail;
    return {number, description};
}

// No detail is added, so the description ends with the path.
RuntimeError RuntimeError::fromErrno(int errnum, const QString &path)
{
    return withNumber(numberForErrno(errnum, path), path);
}
