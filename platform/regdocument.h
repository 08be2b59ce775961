// The contents of a settings store file in the text layout of a registry export, as
// read and written by UserStore. Values of kinds other than text and dword are kept
// as they stand. A line that cannot be read at all is dropped; a line that can be read
// only in part (an unknown escape, bytes that are not UTF-8) keeps what it says as
// written. Either way the line counts as damaged, so that the store keeps a copy of
// the file before it writes it anew.
#pragma once

#include "platform/userstore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class RegDocument
{
public:
    static RegDocument parse(const QByteArray &content);
    QByteArray serialize() const;

    // The numbers (from 1) of the lines that parse could not read exactly.
    const QList<int> &damagedLines() const { return m_damagedLines; }
    bool isDamaged() const { return !m_damagedLines.isEmpty(); }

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
        QByteArray data;                       // what follows "=", for such kinds
    };
    struct Key
    {
        QString path;
        QList<Entry> entries;
    };

    Key *findKey(const QString &path);
    const Key *findKey(const QString &path) const;
    // The place of the key in m_keys, which is added when it is missing.
    qsizetype ensureKey(const QString &path);
    void rebuildKeyIndex();

    QList<Key> m_keys; // in the order of the file
    // Every key's place in m_keys by its case-folded path: a store of thousands of keys
    // is read without comparing each key with all those before it.
    QHash<QString, qsizetype> m_keyIndex;
    QList<int> m_damagedLines;
};
