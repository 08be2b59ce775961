#include "platform/userstore.h"

#include "platform/exclusivefilelock.h"
#include "platform/regdocument.h"
#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Writers wait their turn in the lock's queue, each for a few milliseconds of work, so
// only a holder that hangs can make a writer wait this long.
constexpr std::chrono::milliseconds LockTimeout{10000};

// The system stamps a file's modification time from a clock that moves in ticks of a
// few milliseconds. A file changed within this long before it was read may change again
// within the same tick, unseen by its stamp, so its parsed copy is not trusted yet.
constexpr qint64 TimeStampTickNs = 20'000'000;

// Who the file at a path is as one stat sees it: another size, time or inode is
// another content. A file replaced by a rename has a new inode, whatever its size.
struct FileStamp
{
    bool exists = false;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

struct StoreFile
{
    UserStore::Status status = UserStore::Status::NoError;
    FileStamp stamp; // as the open file was when read
    QByteArray content;
};

#ifdef Q_OS_WIN

FileStamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, 0, 0, info.size(), info.lastModified().toMSecsSinceEpoch() * 1'000'000};
}

StoreFile readStoreFile(const QString &path)
{
    StoreFile file;
    file.stamp = stampOf(path);
    if (!file.stamp.exists)
        return file;
    if (!QFileInfo(path).isFile()) {
        file.status = UserStore::Status::NotAFile;
        return file;
    }
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.status = UserStore::Status::AccessError;
        return file;
    }
    file.content = device.readAll();
    return file;
}

#else

FileStamp stampOf(const struct stat &info)
{
    return {true, static_cast<qint64>(info.st_dev), static_cast<qint64>(info.st_ino), info.st_size,
            info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

FileStamp stampOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return stampOf(info);
}

// Opened without waiting, so that a pipe in the store's place is refused at once
// instead of waiting for a writer that never comes.
StoreFile readStoreFile(const QString &path)
{
    StoreFile file;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (errno != ENOENT)
            file.status = UserStore::Status::AccessError;
        return file;
    }
    struct stat info;
    if (::fstat(descriptor, &info) != 0) {
        file.status = UserStore::Status::AccessError;
    } else if (!S_ISREG(info.st_mode)) {
        file.status = UserStore::Status::NotAFile;
    } else {
        file.stamp = stampOf(info);
        file.content.resize(info.st_size);
        qint64 filled = 0;
        for (;;) {
            if (filled == file.content.size()) // the file may have grown since fstat
                file.content.resize(filled + 65536);
            const auto got = ::read(descriptor, file.content.data() + filled, file.content.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.status = UserStore::Status::AccessError;
                break;
            }
            if (got == 0)
                break;
            filled += got;
        }
        file.content.truncate(filled);
    }
    ::close(descriptor);
    return file;
}

#endif

std::optional<QByteArray> readWhole(const QString &path)
{
    StoreFile file = readStoreFile(path);
    if (file.status != UserStore::Status::NoError || !file.stamp.exists)
        return std::nullopt;
    return std::move(file.content);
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
    return !ReplaceWholeFile(copyPath, content, OwnerOnlyAccess);
}

} // namespace

struct UserStore::Parsed
{
    FileStamp stamp;
    RegDocument document;
    QByteArray damagedContent; // the file as read, kept only while it is damaged
    bool settled = false;      // false: changed too recently for its stamp to tell
};

UserStore::UserStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

UserStore::~UserStore() = default;
UserStore::UserStore(const UserStore &other) = default;
UserStore &UserStore::operator=(const UserStore &other) = default;

QString UserStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quorvin/user.reg");
}

std::shared_ptr<const UserStore::Parsed> UserStore::current() const
{
    if (m_parsed && m_parsed->settled && m_parsed->stamp == stampOf(m_filePath)) {
        m_status = Status::NoError;
        return m_parsed;
    }
    m_parsed.reset(); // the old copy goes before the new one is made, not after
    const qint64 readAt = nowNs();
    StoreFile file = readStoreFile(m_filePath);
    m_status = file.status;
    if (file.status != Status::NoError)
        return nullptr;
    auto parsed = std::make_shared<Parsed>();
    parsed->stamp = file.stamp;
    parsed->document = RegDocument::parse(file.content);
    if (parsed->document.isDamaged())
        parsed->damagedContent = std::move(file.content);
    parsed->settled = !file.stamp.exists || file.stamp.modifiedNs < readAt - TimeStampTickNs;
    m_parsed = std::move(parsed);
    return m_parsed;
}

std::optional<UserStore::Value> UserStore::read(const QString &keyPath, const QString &name) const
{
    const auto parsed = current();
    if (!parsed)
        return std::nullopt;
    return parsed->document.value(keyPath, name);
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
    const auto fail = [this](Status status) {
        m_status = status;
        return false;
    };
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return fail(Status::AccessError);
    ExclusiveFileLock lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.lock(LockTimeout))
        return fail(Status::AccessError);

    const auto parsed = current();
    if (!parsed)
        return false; // unreadable or no file: writing now would throw away what stands there
    if (parsed->document.isDamaged() && !keepDamagedCopy(m_filePath, parsed->damagedContent))
        return fail(Status::AccessError);
    RegDocument document = parsed->document;
    change(document);
    const QByteArray content = document.serialize();
    if (parsed->stamp.size > SizeLimit && content.size() > parsed->stamp.size)
        return fail(Status::TooLarge);

    // A store that cannot be written (a full disk, say) keeps its old content.
    if (ReplaceWholeFile(m_filePath, content, OwnerOnlyAccess))
        return fail(Status::AccessError);
    m_status = Status::NoError;
    // The next read parses the file again: it was changed only now, too recently for
    // its stamp to show a change by anyone else within the same clock tick.
    m_parsed.reset();
    return true;
}
