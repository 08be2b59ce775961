#include "partora/split/pendingscript.h"

#include "partora/split/piecenames.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

// The temporary name of the script of this name: fixed for the script, so a split that
// was killed leaves at most one, which the next split of the same file removes; short,
// so it stays within the file system's limit however long the script's own name is.
QString temporaryNameBeside(const QString &scriptName)
{
    const QByteArray digest =
        QCryptographicHash::hash(FileNameOf(scriptName).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return scriptName.left(scriptName.size() - FileNameOf(scriptName).size()) + QStringLiteral("partora-")
           + QString::fromLatin1(digest) + QStringLiteral(".tmp");
}

QString folderOf(const QString &path)
{
    const QString folder = path.left(path.size() - FileNameOf(path).size());
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// Removes a file or link at path, but never a folder; nothing there is fine.
std::optional<RuntimeError> removeFileAt(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.isSymLink() && (!entry.exists() || entry.isDir()))
        return std::nullopt;
    return BinaryFile::remove(path);
}

} // namespace

PendingScript::PendingScript(const QString &scriptName)
    : m_scriptName(scriptName)
{
}

PendingScript::~PendingScript()
{
    if (m_committed || !m_file.isOpen())
        return;
    // The failure that brought us here is what the caller reports. A file without a name
    // goes with its descriptor; a temporary one is removed on a best-effort basis so it
    // cannot be run.
    static_cast<void>(m_file.close());
    if (!m_temporaryName.isEmpty())
        static_cast<void>(BinaryFile::remove(m_temporaryName));
}

std::optional<RuntimeError> PendingScript::create(int permissions)
{
    bool unnamed = false;
    if (auto error = m_file.openUnnamed(folderOf(m_scriptName), permissions, &unnamed))
        return asScriptError(error);
    if (unnamed)
        return std::nullopt;
    m_temporaryName = temporaryNameBeside(m_scriptName);
    if (auto error = removeFileAt(m_temporaryName))
        return asScriptError(error);
    return asScriptError(m_file.open(m_temporaryName, BinaryFile::Mode::CreateNew, permissions));
}

std::optional<RuntimeError> PendingScript::write(const QByteArray &text)
{
    return asScriptError(m_file.write(text));
}

std::optional<RuntimeError> PendingScript::commit()
{
    auto error = m_temporaryName.isEmpty() ? commitUnnamed() : commitTemporary();
    m_committed = !error;
    return error;
}

std::optional<RuntimeError> PendingScript::commitUnnamed()
{
    auto linked = m_file.linkTo(m_scriptName);
    if (linked) {
        // Something took the script's name after the earlier script was removed: it is
        // replaced like that one (a link itself, never its target).
        if (auto error = removeFileAt(m_scriptName))
            return asScriptError(error);
        linked = m_file.linkTo(m_scriptName);
    }
    if (linked)
        return asScriptError(linked);
    if (auto error = m_file.close()) {
        static_cast<void>(BinaryFile::remove(m_scriptName));
        return asScriptError(error);
    }
    return std::nullopt;
}

std::optional<RuntimeError> PendingScript::commitTemporary()
{
    if (auto error = m_file.close()) {
        static_cast<void>(BinaryFile::remove(m_temporaryName));
        return asScriptError(error);
    }
    if (std::rename(QFile::encodeName(m_temporaryName).constData(), QFile::encodeName(m_scriptName).constData()) != 0) {
        const int renameError = errno;
        static_cast<void>(BinaryFile::remove(m_temporaryName));
        return RuntimeError::fromErrno(renameError, m_scriptName);
    }
    return std::nullopt;
}

std::optional<RuntimeError> PendingScript::asScriptError(const std::optional<RuntimeError> &error) const
{
    if (!error)
        return std::nullopt;
    return RuntimeError::withNumber(error->number, m_scriptName);
}
