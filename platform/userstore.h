// The per-user settings store: keys (paths with "\" between their parts) that hold
// named values of two kinds, text and signed 32-bit number. It is kept in one file in
// the text layout of a registry export:
//
//     [Software\Quorvin\Partora\Optionen]
//     "SplitPath"="/tmp"
//     "KF"=dword:00000001
//
// Key paths and value names match without regard to letter case. There is no cache:
// every read reads the file, every write rewrites it atomically under a lock file, so
// that running programs never lose each other's writes; writers take the lock in turn.
// Lines the store does not read exactly are never silently destroyed or changed: before
// a file with such lines is written anew, a copy of it is kept beside the store, named
// "<store>.damaged-<16 hex digits of its SHA-256>", one copy for each damaged content.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <variant>

class RegDocument;

class UserStore
{
public:
    using Value = std::variant<QString, qint32>;

    explicit UserStore(QString filePath = defaultFilePath());

    // $XDG_CONFIG_HOME/Quorvin/user.reg, with ~/.config when the variable is not set.
    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    // The value, or nothing when the file, the key or the value is missing or unreadable.
    std::optional<Value> read(const QString &keyPath, const QString &name) const;
    // Creates the key and its parent keys as needed. False when the store could not be written.
    bool write(const QString &keyPath, const QString &name, const Value &value);
    // Removes the key with all its values and subkeys. True when the key is gone
    // afterwards (a missing key or store file included); false when the store could
    // not be written.
    bool removeKey(const QString &keyPath);

private:
    // Reads the file, applies change and writes it back, all under the lock.
    bool update(const std::function<void(RegDocument &)> &change);

    QString m_filePath;
};
