// The contents of a settings store file in the text layout of a registry export, as
// read and written by UserStore. Values of kinds other than text and dword are kept
// as they stand; lines that cannot be read at all mark the document as damaged.
#pragma once

#include "platform/userstore.h"

#include <QByteArray>
#include <QList>
#include <QString>

class RegDocument
{
public:
    static RegDocument parse(const QByteArray &content);
    QByteArray serialize() const;

    // True when parse met lines it could not understand (they are not kept).
    bool isDamaged() const { return m_damaged; }

    // Nothing when the key or value is missing or of another kind.
    std::optional<UserStore::Value> value(const QString &keyPath, const QString &name) const;
    void setValue(const QString &keyPath, const QString &name, const UserStore::Value &value);
    // Removes the key with all its values and subkeys; nothing happens when it is missing.
    void removeKey(const QString &keyPath);

private:
    struct Entry
    {
        QString name;
        std::optional<UserStore::Value> value; // nothing: a kind we keep but do not read
        QByteArray line;                       // the line as read, for such kinds
    };
    struct Key
    {
        QString path;
        QList<Entry> entries;
    };

    Key *findKey(const QString &path);
    const Key *findKey(const QString &path) const;
    Key &ensureKey(const QString &path);

    QList<Key> m_keys;
    bool m_damaged = false;
};
