// The per-user settings store: keys (paths with "\" between their parts) that hold
// named values of two kinds, text and signed 32-bit number. It is kept in one file in
// the text layout of a registry export:
//
//     [Software\Quorvin\Partora\Optionen]
//     "SplitPath"="/tmp"
//     "KF"=dword:00000001
//
// Key paths and value names match without regard to letter case. Every read sees the
// file as it is now: a store keeps the copy it parsed last and parses the file again
// only when one stat shows it changed (size, modification time, inode), so a read of an
// unchanged store costs a stat and a lookup. Every write rewrites the file atomically
// under a lock file, so that running programs never lose each other's writes; writers
// take the lock in turn. The file is created readable by the user only (it names the
// files the user split).
//
// Only a regular file is a store: a pipe, a device or a folder at the store's path is
// never waited for, read as empty and never written through. A store larger than
// SizeLimit is read, but no write makes it larger still.
//
// Lines the store does not read exactly are never silently destroyed or changed: before
// a file with such lines is written anew, a copy of it is kept beside the store, named
// "<store>.damaged-<16 hex digits of its SHA-256>", one copy for each damaged content.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class RegDocument;

class UserStore
{
public:
    using Value = std::variant<QString, qint32>;

    // What the last read or write of this store found; a missing file is no error.
    enum class Status {
        NoError,
        AccessError, // the file, its folder or its lock could not be read or written
        NotAFile,    // something other than a regular file stands at the store's path
        TooLarge,    // the write would have grown a store already past SizeLimit
    };

    // Settings are a few hundred bytes; a store this large has been filled by something
    // else, and growing it further would make every read of it slower still.
    static constexpr qint64 SizeLimit = 16 * 1024 * 1024;

    explicit UserStore(QString filePath = defaultFilePath());
    ~UserStore();
    UserStore(const UserStore &other);
    UserStore &operator=(const UserStore &other);

    // $XDG_CONFIG_HOME/Quorvin/user.reg, with ~/.config when the variable is not set.
    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    // The value, or nothing when the file, the key or the value is missing or unreadable.
    std::optional<Value> read(const QString &keyPath, const QString &name) const;
    // Creates the key and its parent keys as needed. False when the store could not be
    // written; status() tells why.
    bool write(const QString &keyPath, const QString &name, const Value &value);
    // Removes the key with all its values and subkeys. True when the key is gone
    // afterwards (a missing key or store file included); false when the store could
    // not be written.
    bool removeKey(const QString &keyPath);

    Status status() const { return m_status; }

private:
    struct Parsed;

    // The parsed file as it is now, parsed again only when it changed; nothing when it
    // could not be read (status() tells why). A missing file gives an empty document.
    std::shared_ptr<const Parsed> current() const;
    // Reads the file, applies change and writes it back, all under the lock.
    bool update(const std::function<void(RegDocument &)> &change);

    QString m_filePath;
    mutable std::shared_ptr<const Parsed> m_parsed;
    mutable Status m_status = Status::NoError;
};
