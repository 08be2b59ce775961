#include "partora/split/pendingscript.h"

#include "partora/split/piecenames.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

QString TemporaryNameBeside(const QString &path)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral("partora-");
    for (int i = 0; i < 8; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return path.left(path.size() - FileNameOf(path).size()) + name + QStringLiteral(".tmp");
}

PendingScript::PendingScript(const QString &scriptName)
    : m_scriptName(scriptName)
    , m_temporaryName(TemporaryNameBeside(scriptName))
{
}

PendingScript::~PendingScript()
{
    if (m_committed || !m_file.isOpen())
        return;
    // The failure that brought us here is what the caller reports; the file is removed
    // on a best-effort basis so it cannot be run.
    static_cast<void>(m_file.close());
    static_cast<void>(BinaryFile::remove(m_temporaryName));
}

std::optional<RuntimeError> PendingScript::create()
{
    return asScriptError(m_file.open(m_temporaryName, BinaryFile::Mode::CreateNew));
}

std::optional<RuntimeError> PendingScript::write(const QByteArray &text)
{
    return asScriptError(m_file.write(text));
}

std::optional<RuntimeError> PendingScript::commit()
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
    m_committed = true;
    return std::nullopt;
}

std::optional<RuntimeError> PendingScript::asScriptError(const std::optional<RuntimeError> &error) const
{
    if (!error)
        return std::nullopt;
    return RuntimeError::withNumber(error->number, m_scriptName);
}
