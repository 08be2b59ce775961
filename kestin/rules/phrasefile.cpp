// Reading and writing the phrase file.
#include "kestin/rules/phrasefile.h"

#include "platform/binaryfile.h"
#include "platform/wholefile.h"

#include <QFileInfo>
#include <QRegularExpression>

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
    return ReplaceWholeFile(m_path, *content);
}

} // namespace Kestin
