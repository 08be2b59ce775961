#include "platform/userstore.h"

#include "platform/regdocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Long enough to outlast any writer that is merely slow; a lock older than
// QLockFile's stale time (its holder crashed) is taken over.
constexpr int LockTimeoutMs = 10000;

std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Keeps the damaged file under a name that says what it is and never replaces an
// earlier copy.
bool keepDamagedCopy(const QString &path)
{
    const QString stem = path + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + u'-' + QString::number(n);
    return QFile::copy(path, target);
}

} // namespace

UserStore::UserStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString UserStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quorvin/user.reg");
}

std::optional<UserStore::Value> UserStore::read(const QString &keyPath, const QString &name) const
{
    const auto content = readWhole(m_filePath);
    if (!content)
        return std::nullopt;
    return RegDocument::parse(*content).value(keyPath, name);
}

bool UserStore::write(const QString &keyPath, const QString &name, const Value &value)
{
    return update([&](RegDocument &document) { document.setValue(keyPath, name, value); });
}

bool UserStore::removeKey(const QString &keyPath)
{
    if (!QFileInfo::exists(m_filePath))
        return true; // nothing stored, so nothing to remove
    return update([&](RegDocument &document) { document.removeKey(keyPath); });
}

bool UserStore::update(const std::function<void(RegDocument &)> &change)
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(LockTimeoutMs))
        return false;

    RegDocument document;
    if (QFileInfo::exists(m_filePath)) {
        const auto content = readWhole(m_filePath);
        if (!content)
            return false; // unreadable: writing now would throw away what it holds
        document = RegDocument::parse(*content);
        if (document.isDamaged() && !keepDamagedCopy(m_filePath))
            return false;
    }
    change(document);

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = document.serialize();
    // A full disk shows as a short write with no error set: the old file must stay.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
