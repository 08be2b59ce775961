#include "platform/regdocument.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

const QByteArray Header = QByteArrayLiteral("Windows Registry Editor Version 5.00");
// Editors on Windows like to put one in front of a UTF-8 file.
const QByteArray Utf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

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

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// UTF-8 as it stands, a byte order mark at the start included (QString::fromUtf8 would
// drop it, and a text that starts with one would not come back as it was written).
// valid tells whether all of it was UTF-8.
QString fromUtf8(QByteArrayView bytes, bool *valid = nullptr)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

struct QuotedText
{
    QString text;
    bool exact = true; // false: it held something that had to be taken as written
};

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
// The escapes are the ones quote() writes: \\, \" and \xHH. A backslash before anything
// else is no escape but most likely a hand-edited path (C:\Temp): it stays as written,
// and so do bytes that are not UTF-8, but then the text is not exact.
std::optional<QuotedText> unquote(QByteArrayView line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    QByteArray out;
    bool exact = true;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            bool valid = false;
            const QString text = fromUtf8(out, &valid);
            return QuotedText{text, exact && valid};
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        const QByteArrayView rest = line.sliced(pos + 1);
        if (rest.startsWith('\\') || rest.startsWith('"')) {
            out += rest.front();
            pos += 1;
        } else if (rest.size() >= 3 && rest[0] == 'x' && hexDigitValue(rest[1]) >= 0 && hexDigitValue(rest[2]) >= 0) {
            out += static_cast<char>(hexDigitValue(rest[1]) * 16 + hexDigitValue(rest[2]));
            pos += 3;
        } else {
            out += c;
            exact = false;
        }
    }
    return std::nullopt;
}

// Exactly eight hexadecimal digits, as a registry export writes a dword.
std::optional<qint32> parseDword(QByteArrayView data)
{
    if (data.size() != 8)
        return std::nullopt;
    quint32 bits = 0;
    for (const char c : data) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        bits = bits * 16 + static_cast<quint32>(digit);
    }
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

// A key path with single separators and none at either end.
QString normalizedPath(const QString &path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// What a key is found by: its path without regard to case.
QString indexKey(const QString &normalized)
{
    return normalized.toCaseFolded();
}

} // namespace

RegDocument RegDocument::parse(const QByteArray &content)
{
    RegDocument doc;
    qsizetype current = -1; // the key that the lines belong to
    int number = 0;
    const QByteArray body = content.startsWith(Utf8ByteOrderMark) ? content.sliced(Utf8ByteOrderMark.size()) : content;
    for (QByteArray line : body.split('\n')) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed == Header || trimmed == "REGEDIT4")
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            bool valid = false;
            current = doc.ensureKey(fromUtf8(QByteArrayView(trimmed).sliced(1, trimmed.size() - 2), &valid));
            if (!valid)
                doc.m_damagedLines.append(number);
            continue;
        }
        qsizetype pos = 0;
        const auto name = unquote(trimmed, pos);
        if (current < 0 || !name || pos >= trimmed.size() || trimmed[pos] != '=') {
            doc.m_damagedLines.append(number);
            continue;
        }
        const QByteArrayView data = QByteArrayView(trimmed).sliced(pos + 1);
        Entry entry{name->text, std::nullopt, {}};
        bool exact = name->exact;
        if (data.startsWith('"')) {
            qsizetype textPos = 0;
            const auto text = unquote(data, textPos);
            if (!text || textPos != data.size()) {
                doc.m_damagedLines.append(number);
                continue;
            }
            entry.value = text->text;
            exact = exact && text->exact;
        } else if (data.startsWith("dword:")) {
            const auto dword = parseDword(data.sliced(6));
            if (!dword) {
                doc.m_damagedLines.append(number);
                continue;
            }
            entry.value = *dword;
        } else if (data.contains(':')) {
            entry.data = data.toByteArray(); // another kind, kept byte for byte
        } else {
            doc.m_damagedLines.append(number);
            continue;
        }
        doc.m_keys[current].entries.append(entry);
        if (!exact)
            doc.m_damagedLines.append(number);
    }
    return doc;
}

QByteArray RegDocument::serialize() const
{
    QByteArray out = Header + "\n";
    for (const Key &key : m_keys) {
        out += "\n[" + key.path.toUtf8() + "]\n";
        for (const Entry &entry : key.entries)
            out += quote(entry.name) + '=' + (entry.value ? formatValue(*entry.value) : entry.data) + '\n';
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
    Key &key = m_keys[ensureKey(parts.join(u'\\'))];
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
    const QString path = normalizedPath(keyPath);
    if (path.isEmpty())
        return; // the root is not a key that can go
    const QString subkeyPrefix = path + u'\\';
    const auto removed = m_keys.removeIf([&](const Key &key) {
        return sameName(key.path, path) || key.path.startsWith(subkeyPrefix, Qt::CaseInsensitive);
    });
    if (removed > 0)
        rebuildKeyIndex();
}

RegDocument::Key *RegDocument::findKey(const QString &path)
{
    return const_cast<Key *>(std::as_const(*this).findKey(path));
}

const RegDocument::Key *RegDocument::findKey(const QString &path) const
{
    const qsizetype index = m_keyIndex.value(indexKey(normalizedPath(path)), -1);
    return index < 0 ? nullptr : &m_keys[index];
}

qsizetype RegDocument::ensureKey(const QString &path)
{
    const QString normalized = normalizedPath(path);
    const QString folded = indexKey(normalized);
    if (const auto found = m_keyIndex.constFind(folded); found != m_keyIndex.cend())
        return *found;
    m_keys.append(Key{normalized, {}});
    m_keyIndex.insert(folded, m_keys.size() - 1);
    return m_keys.size() - 1;
}

void RegDocument::rebuildKeyIndex()
{
    m_keyIndex.clear();
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_keyIndex.insert(indexKey(m_keys[i].path), i);
}
