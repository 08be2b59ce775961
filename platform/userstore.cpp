#include "platform/userstore.h"

#include "platform/exclusivefilelock.h"
#include "platform/regdocument.h"
#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Writers wait their turn in the lock's queue, each for a few milliseconds of work, so
// only a holder that hangs can make a writer wait this long.
constexpr std::chrono::milliseconds LockTimeout{10000};

std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Keeps the damaged content beside the store under a name made from that content: a
// store that stays damaged through many failed writes leaves one copy, and each other
// damaged content a copy of its own. The copy is written whole or not at all.
bool keepDamagedCopy(const QString &path, const QByteArray &content)
{
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(16);
    const QString copyPath = path + QStringLiteral(".damaged-") + QString::fromLatin1(digest);
    if (readWhole(copyPath) == content)
        return true;
    return !ReplaceWholeFile(copyPath, content);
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
    ExclusiveFileLock lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.lock(LockTimeout))
        return false;

    RegDocument document;
    if (QFileInfo::exists(m_filePath)) {
        const auto content = readWhole(m_filePath);
        if (!content)
            return false; // unreadable: writing now would throw away what it holds
        document = RegDocument::parse(*content);
        if (document.isDamaged() && !keepDamagedCopy(m_filePath, *content))
            return false;
    }
    change(document);

    // A store that cannot be written (a full disk, say) keeps its old content.
    return !ReplaceWholeFile(m_filePath, document.serialize());
}
