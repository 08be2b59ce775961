// The phrase file: a text file with one phrase per line, each line ending in CR LF. It
// is read as UTF-8 when its bytes are valid UTF-8, else as Windows-1252, and written
// back in the encoding it came in; a new file is UTF-8, and a phrase that Windows-1252
// cannot hold turns a Windows-1252 file into UTF-8. A write replaces the file as a whole
// (a temporary file beside it, then renamed over it), so a full disk or a crash leaves
// the old file as it was. A file that exists but cannot be read is never written over.
#pragma once

#include "kestin/rules/textencoding.h"
#include "platform/runtimeerror.h"

#include <QStringList>

#include <optional>

namespace Kestin {

class PhraseFile
{
public:
    explicit PhraseFile(const QString &path);

    const QString &path() const { return m_path; }
    // The encoding the next write uses.
    TextEncoding encoding() const { return m_encoding; }

    // Every line of the file, without its line end, in the file's order: empty lines
    // and duplicates included. A missing file has no lines. On an error phrases is
    // empty, and later writes are refused so the file keeps what it holds.
    [[nodiscard]] std::optional<RuntimeError> read(QStringList &phrases);

    // Replaces the file with phrases, one line each; an empty list deletes the file.
    [[nodiscard]] std::optional<RuntimeError> write(const QStringList &phrases);

private:
    QString m_path;
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::optional<RuntimeError> m_readError;
};

} // namespace Kestin
