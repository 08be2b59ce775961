#include "platform/regdocument.h"

#include <QByteArrayView>

namespace {

const QByteArray Header = QByteArrayLiteral("Windows Registry Editor Version 5.00");

// Quoted text as in a registry export: backslash and quote are escaped with a
// backslash; control characters as \xHH so that a value can never break its line.
QByteArray quote(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if ((c >= 0 && c < 0x20) || c == 0x7f) {
            out += "\\x" + QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
std::optional<QString> unquote(QByteArrayView line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    QByteArray out;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return QString::fromUtf8(out);
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size())
            return std::nullopt;
        if (line[pos] == 'x') {
            bool ok = false;
            const int code = line.sliced(pos + 1, std::min<qsizetype>(2, line.size() - pos - 1)).toInt(&ok, 16);
            if (!ok || pos + 2 >= line.size())
                return std::nullopt;
            out += static_cast<char>(code);
            pos += 2;
        } else {
            out += line[pos];
        }
    }
    return std::nullopt;
}

std::optional<qint32> parseDword(QByteArrayView data)
{
    if (data.size() != 8)
        return std::nullopt;
    bool ok = false;
    const uint bits = data.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<qint32>(bits);
}

QByteArray formatValue(const UserStore::Value &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return quote(*text);
    const auto bits = static_cast<quint32>(std::get<qint32>(value));
    return "dword:" + QByteArray::number(bits, 16).rightJustified(8, '0');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

RegDocument RegDocument::parse(const QByteArray &content)
{
    RegDocument doc;
    Key *current = nullptr;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed == Header || trimmed == "REGEDIT4")
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            current = &doc.ensureKey(QString::fromUtf8(trimmed.sliced(1, trimmed.size() - 2)));
            continue;
        }
        qsizetype pos = 0;
        const auto name = unquote(trimmed, pos);
        if (!current || !name || pos >= trimmed.size() || trimmed[pos] != '=') {
            doc.m_damaged = true;
            continue;
        }
        const QByteArrayView data = QByteArrayView(trimmed).sliced(pos + 1);
        Entry entry{*name, std::nullopt, trimmed};
        if (data.startsWith('"')) {
            qsizetype textPos = 0;
            const auto text = unquote(data, textPos);
            if (!text || textPos != data.size()) {
                doc.m_damaged = true;
                continue;
            }
            entry.value = *text;
        } else if (data.startsWith("dword:")) {
            const auto number = parseDword(data.sliced(6));
            if (!number) {
                doc.m_damaged = true;
                continue;
            }
            entry.value = *number;
        } else if (!data.contains(':')) {
            doc.m_damaged = true;
            continue;
        }
        current->entries.append(entry);
    }
    return doc;
}

QByteArray RegDocument::serialize() const
{
    QByteArray out = Header + "\n";
    for (const Key &key : m_keys) {
        out += "\n[" + key.path.toUtf8() + "]\n";
        for (const Entry &entry : key.entries)
            out += (entry.value ? quote(entry.name) + '=' + formatValue(*entry.value) : entry.line) + '\n';
    }
    return out;
}

std::optional<UserStore::Value> RegDocument::value(const QString &keyPath, const QString &name) const
{
    if (const Key *key = findKey(keyPath)) {
        for (const Entry &entry : key->entries) {
            if (sameName(entry.name, name))
                return entry.value;
        }
    }
    return std::nullopt;
}

void RegDocument::setValue(const QString &keyPath, const QString &name, const UserStore::Value &value)
{
    // Like the registry, parent keys exist for every key.
    const QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    for (qsizetype depth = 1; depth < parts.size(); ++depth)
        ensureKey(parts.first(depth).join(u'\\'));
    Key &key = ensureKey(parts.join(u'\\'));
    for (Entry &entry : key.entries) {
        if (sameName(entry.name, name)) {
            entry.value = value; // the name keeps the spelling it was created with
            return;
        }
    }
    key.entries.append(Entry{name, value, {}});
}

void RegDocument::removeKey(const QString &keyPath)
{
    const QString path = keyPath.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    if (path.isEmpty())
        return; // the root is not a key that can go
    const QString subkeyPrefix = path + u'\\';
    m_keys.removeIf([&](const Key &key) {
        return sameName(key.path, path) || key.path.startsWith(subkeyPrefix, Qt::CaseInsensitive);
    });
}

RegDocument::Key *RegDocument::findKey(const QString &path)
{
    return const_cast<Key *>(std::as_const(*this).findKey(path));
}

const RegDocument::Key *RegDocument::findKey(const QString &path) const
{
    const QString wanted = path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    for (const Key &key : m_keys) {
        if (sameName(key.path, wanted))
            return &key;
    }
    return nullptr;
}

RegDocument::Key &RegDocument::ensureKey(const QString &path)
{
    if (Key *key = findKey(path))
        return *key;
    m_keys.append(Key{path.split(u'\\', Qt::SkipEmptyParts).join(u'\\'), {}});
    return m_keys.last();
}
