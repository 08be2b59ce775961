#include "partora/split/piecejoiner.h"

#include "partora/split/jointexts.h"
#include "partora/split/piecenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

void JoinObserver::pieceStarting(int, qint64, const QString &) {}
void JoinObserver::bytesCopied(qint64) {}
void JoinObserver::pieceJoined(const QString &) {}
void JoinObserver::fileDeleted(const QString &) {}

namespace {

RuntimeError refusal(const JoinScript &script, const JoinProblem &problem, Language language)
{
    return {JoinRefused, JoinRefusal(script.pathOf(script.scriptName), problem, language)};
}

// A name beside path that no other file has (partora-join-XXXXXXXX.tmp): a random part,
// and short, so it stays within the file system's limit however long the name of path is.
QString temporaryNameBeside(const QString &path)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral("partora-join-");
    for (int i = 0; i < 8; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return path.left(path.size() - FileNameOf(path).size()) + name + QStringLiteral(".tmp");
}

// The joined file while it is written, under a temporary name beside its real one.
// Removed unless it got its real name.
class PendingJoin
{
public:
    explicit PendingJoin(const QString &joinedPath)
        : m_joinedPath(joinedPath)
        , m_temporaryPath(temporaryNameBeside(joinedPath))
    {
    }
    ~PendingJoin()
    {
        if (m_named)
            return;
        // The failure that brought us here is what the caller reports.
        static_cast<void>(m_file.close());
        if (m_created)
            static_cast<void>(BinaryFile::remove(m_temporaryPath));
    }
    PendingJoin(const PendingJoin &) = delete;
    PendingJoin &operator=(const PendingJoin &) = delete;

    [[nodiscard]] std::optional<RuntimeError> create()
    {
        auto error = m_file.open(m_temporaryPath, BinaryFile::Mode::CreateNew);
        m_created = !error;
        return asJoinedError(error);
    }
    BinaryFile &file() { return m_file; }
    [[nodiscard]] std::optional<RuntimeError> close() { return asJoinedError(m_file.close()); }

    // The length of what was written, as the file system has it.
    qint64 length() const
    {
        const QFileInfo info(m_temporaryPath);
        return info.exists() ? info.size() : -1;
    }

    // Gives the file its real name. replaceExisting: whatever stands there is replaced
    // (a link itself, never its target); otherwise a name taken meanwhile is an error.
    [[nodiscard]] std::optional<RuntimeError> name(bool replaceExisting)
    {
        const QByteArray from = QFile::encodeName(m_temporaryPath);
        const QByteArray to = QFile::encodeName(m_joinedPath);
        int result = 0;
        if (replaceExisting) {
            result = std::rename(from.constData(), to.constData());
        } else {
#ifdef Q_OS_LINUX
            result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
            if (result != 0 && (errno == EINVAL || errno == ENOSYS)) // a file system without it
                result = noReplaceByLink(from, to);
#elif defined(Q_OS_WIN)
            result = std::rename(from.constData(), to.constData()); // never replaces there
#else
            result = noReplaceByLink(from, to);
#endif
        }
        if (result != 0)
            return RuntimeError::fromErrno(errno, m_joinedPath);
        m_named = true;
        return std::nullopt;
    }

private:
    static int noReplaceByLink([[maybe_unused]] const QByteArray &from, [[maybe_unused]] const QByteArray &to)
    {
#ifdef Q_OS_WIN
        return -1;
#else
        if (::link(from.constData(), to.constData()) != 0)
            return -1;
        ::unlink(from.constData());
        return 0;
#endif
    }

public:
    // Errors name the joined file as the user knows it, not its temporary name; an error
    // of a piece stays as it is.
    std::optional<RuntimeError> asJoinedError(std::optional<RuntimeError> error) const
    {
        if (error)
            error->description.replace(QDir::toNativeSeparators(m_temporaryPath), QDir::toNativeSeparators(m_joinedPath));
        return error;
    }

private:

    QString m_joinedPath;
    QString m_temporaryPath;
    BinaryFile m_file;
    bool m_created = false;
    bool m_named = false;
};

} // namespace

JoinInspection InspectJoin(const JoinScript &script, Language language)
{
    JoinInspection inspection;
    for (const QString &piece : script.pieceNames) {
        const QString path = script.pathOf(piece);
        const QFileInfo info(path); // through a link, as the interpreter reads it
        if (!info.exists()) {
            inspection.error = refusal(script, {JoinFault::PieceMissing, piece, {}, 0, 0}, language);
            return inspection;
        }
        if (!info.isFile()) {
            inspection.error = refusal(script, {JoinFault::PieceNotAFile, piece, {}, 0, 0}, language);
            return inspection;
        }
        BinaryFile readable;
        if (auto error = readable.open(path, BinaryFile::Mode::Read)) {
            inspection.error = refusal(script, {JoinFault::PieceUnreadable, piece, error->description, 0, 0}, language);
            return inspection;
        }
        inspection.pieceLengths << info.size();
        inspection.joinedLength += info.size();
    }
    if (script.joinedLength && *script.joinedLength != inspection.joinedLength) {
        inspection.error = refusal(
            script, {JoinFault::LengthMismatch, {}, {}, *script.joinedLength, inspection.joinedLength}, language);
        return inspection;
    }
    const QFileInfo joined(script.pathOf(script.joinedName));
    if (joined.exists() || joined.isSymLink()) {
        if (joined.isDir() && !joined.isSymLink()) {
            inspection.error = refusal(script, {JoinFault::JoinedIsFolder, script.joinedName, {}, 0, 0}, language);
            return inspection;
        }
        inspection.joinedExists = true;
    }
    return inspection;
}

std::optional<RuntimeError> JoinPieces(const JoinScript &script, bool replaceExisting, Language language,
                                       JoinObserver &observer, CopyMethod copyMethod)
{
    const JoinInspection inspection = InspectJoin(script, language);
    if (inspection.error)
        return inspection.error;
    if (inspection.joinedExists && !replaceExisting)
        return refusal(script, {JoinFault::JoinedExists, script.joinedName, {}, 0, 0}, language);

    PendingJoin joined(script.pathOf(script.joinedName));
    if (auto error = joined.create())
        return error;
    qint64 offset = 0;
    for (int n = 0; n < script.pieceNames.size(); ++n) {
        const QString path = script.pathOf(script.pieceNames[n]);
        observer.pieceStarting(n + 1, offset, path);
        BinaryFile piece;
        if (auto error = piece.open(path, BinaryFile::Mode::Read))
            return error;
        if (auto error = CopyBytes(inspection.pieceLengths[n], piece, joined.file(), copyMethod,
                                   [&](qint64 copied) { observer.bytesCopied(offset + copied); }))
            return joined.asJoinedError(error);
        if (auto error = piece.close())
            return error;
        offset += inspection.pieceLengths[n];
        observer.pieceJoined(path);
    }
    if (auto error = joined.close())
        return error;
    // What the file system holds now, not what was meant to be written.
    const qint64 length = joined.length();
    if (length != inspection.joinedLength)
        return refusal(script, {JoinFault::WrongLength, {}, {}, inspection.joinedLength, length}, language);
    if (auto error = joined.name(replaceExisting))
        return error;

    if (!script.deletesPieces)
        return std::nullopt;
    QStringList deleted = script.pieceNames;
    if (script.deletesItself)
        deleted << script.scriptName;
    for (const QString &name : std::as_const(deleted)) {
        const QString path = script.pathOf(name);
        if (auto error = BinaryFile::remove(path))
            return error;
        observer.fileDeleted(path);
    }
    return std::nullopt;
}
