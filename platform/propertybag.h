// The property bag in which a host keeps the saved properties of one placed control:
// named, typed values (32-bit and 16-bit number, flag, float, text, font, picture),
// kept in the order they were first written and saved as JSON.
//
// A control writes each property with its default, and a value equal to its default
// is not stored; it reads each property with the same default, which a missing entry
// (or one of another kind) yields. So a bag holds only what differs from the defaults.
// Names match without regard to letter case.
//
// The JSON layout, one object per entry, in order:
//
//     {"properties": [
//         {"name": "StartColor", "type": "int32", "value": 16711935},
//         {"name": "Font", "type": "font", "value": {"family": "Arial", "pointSize": 16,
//          "bold": true, "italic": false, "underline": false, "strikeOut": false}},
//         {"name": "Picture", "type": "picture", "value": "<PNG in base64>"}]}
//
// Types: "int32", "int16", "bool", "float", "text", "font", "picture". A font sized in
// pixels has "pixelSize" in place of "pointSize".
#pragma once

#include "platform/runtimeerror.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

struct PropertyBagOrError;

class PropertyBag
{
public:
    using Value = std::variant<qint32, qint16, bool, float, QString, QFont, QImage>;

    // The stored value when there is one of kind T, otherwise defaultValue.
    template<typename T>
    T read(const QString &name, const T &defaultValue) const
    {
        if (const Value *stored = find(name)) {
            if (const T *typed = std::get_if<T>(stored))
                return *typed;
        }
        return defaultValue;
    }

    // Stores value under name; a value equal to defaultValue is not stored (and drops
    // an earlier entry of that name, so the bag never says something else).
    template<typename T>
    void write(const QString &name, const T &value, const T &defaultValue)
    {
        if (value == defaultValue)
            remove(name);
        else
            write(name, Value(value));
    }

    // Stores value under name. An entry that exists keeps its place in the order.
    void write(const QString &name, const Value &value);
    void remove(const QString &name);

    bool contains(const QString &name) const { return find(name) != nullptr; }
    std::optional<Value> value(const QString &name) const;
    // The names in the order they were first written.
    QStringList names() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

    QByteArray toJson() const;
    // The bag that json describes, or an error (invalid file format) that says what is
    // wrong with it.
    static PropertyBagOrError fromJson(const QByteArray &json);

    // Writes the bag to a file atomically: on an error the file is as it was.
    [[nodiscard]] std::optional<RuntimeError> save(const QString &filePath) const;
    // The bag saved in a file, or the error that says why it cannot be read.
    static PropertyBagOrError load(const QString &filePath);

    friend bool operator==(const PropertyBag &, const PropertyBag &) = default;

private:
    struct Entry
    {
        QString name;
        Value value;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    const Value *find(const QString &name) const;
    // fromJson for json read from the file at path (empty when it came from elsewhere).
    static PropertyBagOrError parse(const QByteArray &json, const QString &path);

    QList<Entry> m_entries;
};

// A bag read from JSON or a file; when error is set, bag is empty.
struct [[nodiscard]] PropertyBagOrError
{
    PropertyBag bag;
    std::optional<RuntimeError> error;
};
