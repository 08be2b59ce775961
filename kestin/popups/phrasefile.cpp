// Reading and writing the phrase file.
#include "kestin/popups/phrasefile.h"

#include "platform/binaryfile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

namespace Kestin {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The lines of a text, without their ends; CR LF, LF and a lone CR each end a line.
// A last line without a line end still counts; a text that ends in one has no empty
// line behind it.
QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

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

std::optional<RuntimeError> replaceWhole(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so that a full disk shows in the write itself: a buffered QSaveFile
    // whose data fails to reach the disk only when it is flushed on commit still
    // renames the cut-short file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(file, path);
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

} // namespace

PhraseFile::PhraseFile(const QString &path)
    : m_path(path)
{
}

std::optional<RuntimeError> PhraseFile::read(QStringList &phrases)
{
    phrases.clear();
    m_readError.reset();
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    if (info.isDir()) {
        m_readError = RuntimeError::withNumber(RuntimeError::PathFileAccessError, m_path);
        return m_readError;
    }
    BinaryFile file;
    m_readError = file.open(m_path, BinaryFile::Mode::Read);
    QByteArray bytes(info.size(), Qt::Uninitialized);
    if (!m_readError)
        m_readError = file.readExactly(bytes.data(), bytes.size());
    if (m_readError)
        return m_readError;
    const DecodedText decoded = DecodeText(bytes);
    m_encoding = decoded.encoding;
    phrases = linesOf(decoded.text);
    return std::nullopt;
}

std::optional<RuntimeError> PhraseFile::write(const QStringList &phrases)
{
    if (m_readError)
        return m_readError;
    if (phrases.isEmpty()) {
        if (!QFileInfo(m_path).isFile())
            return std::nullopt;
        return BinaryFile::remove(m_path);
    }
    QString text;
    for (const QString &phrase : phrases)
        text += phrase + LineEnd;
    std::optional<QByteArray> content = EncodeText(text, m_encoding);
    if (!content) {
        m_encoding = TextEncoding::Utf8;
        content = EncodeText(text, m_encoding);
    }
    return replaceWhole(m_path, *content);
}

} // namespace Kestin
