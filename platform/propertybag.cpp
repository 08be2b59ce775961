// Property bag storage and its JSON form.
#include "platform/propertybag.h"

#include "platform/binaryfile.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// The single top-level key that toJson writes and parse requires.
const QString PropertiesKey = QStringLiteral("properties");

// Every lookup (write, remove, find) goes through this, so "Font" and "FONT" name one entry.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A whole number of type Int, or nothing when json is not one or does not fit.
template<typename Int>
std::optional<Int> wholeNumberFromJson(const QJsonValue &json)
{
    // A missing or non-numeric value turns into NaN and is refused. For example, 3.5 fails the
    // floor test, and 40000 is above the qint16 maximum of 32767.
    const double number = json.toDouble(std::nan(""));
    if (!json.isDouble() || number != std::floor(number) || number < std::numeric_limits<Int>::min()
        || number > std::numeric_limits<Int>::max())
        return std::nullopt;
    // The range check above keeps this conversion inside Int.
    return static_cast<Int>(number);
}

// A font's size is kept in points; a font sized in pixels keeps "pixelSize" instead.
QJsonObject fontToJson(const QFont &font)
{
    QJsonObject json{
        {QStringLiteral("family"), font.family()},
        {QStringLiteral("bold"), font.bold()},
        {QStringLiteral("italic"), font.italic()},
        {QStringLiteral("underline"), font.underline()},
        {QStringLiteral("strikeOut"), font.strikeOut()},
    };
    // A font sized in pixels reports a point size of -1, which sends it to the pixelSize branch.
    if (font.pointSizeF() > 0)
        json.insert(QStringLiteral("pointSize"), font.pointSizeF());
    else
        json.insert(QStringLiteral("pixelSize"), font.pixelSize());
    return json;
}

std::optional<QFont> fontFromJson(const QJsonValue &json)
{
    const QJsonObject object = json.toObject();
    const QJsonValue family = object.value(QStringLiteral("family"));
    // A missing pointSize reads as -1 and so fails validPoints. When both sizes are valid, points
    // win.
    const double pointSize = object.value(QStringLiteral("pointSize")).toDouble(-1);
    const auto pixelSize = wholeNumberFromJson<int>(object.value(QStringLiteral("pixelSize")));
    // Both bounds are exclusive, so a size of 0 or 10000 makes the whole font invalid.
    const bool validPoints = pointSize > 0 && pointSize < 10000;
    const bool validPixels = pixelSize && *pixelSize > 0 && *pixelSize < 10000;
    if (!family.isString() || !(validPoints || validPixels))
        return std::nullopt;
    // One family, taken whole: QFont's constructor would read a comma in its name as a
    // list of families.
    QFont font;
    font.setFamilies({family.toString()});
    if (validPoints)
        font.setPointSizeF(pointSize);
    else
        font.setPixelSize(*pixelSize);
    // Missing style flags read as false.
    font.setBold(object.value(QStringLiteral("bold")).toBool());
    font.setItalic(object.value(QStringLiteral("italic")).toBool());
    font.setUnderline(object.value(QStringLiteral("underline")).toBool());
    font.setStrikeOut(object.value(QStringLiteral("strikeOut")).toBool());
    return font;
}

QString pictureToJson(const QImage &picture)
{
    // A null image is stored as an empty string, which pictureFromJson reads back as a null image.
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Base64 text is plain ASCII, so Latin-1 carries it unchanged.
    return QString::fromLatin1(png.toBase64());
}

std::optional<QImage> pictureFromJson(const QJsonValue &json)
{
    if (!json.isString())
        return std::nullopt;
    if (json.toString().isEmpty())
        return QImage(); // no picture
    // With the abort option, any character outside base64 leaves decoded empty, so the text is
    // refused instead of being half read.
    const auto decoded = QByteArray::fromBase64Encoding(json.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QImage picture;
    if (!decoded || !picture.loadFromData(*decoded, "PNG"))
        return std::nullopt;
    return picture;
}

// One entry's type name paired with its JSON value, as toJson writes them side by side.
struct TypedJson
{
    QString type;
    QJsonValue value;
};

// std::visit calls the overload for whichever of the seven alternatives the variant holds. The
// type names here must be the ones that valueFromJson accepts.
TypedJson valueToJson(const PropertyBag::Value &value)
{
    struct Visitor
    {
        TypedJson operator()(qint32 v) const { return {QStringLiteral("int32"), v}; }
        TypedJson operator()(qint16 v) const { return {QStringLiteral("int16"), v}; }
        TypedJson operator()(bool v) const { return {QStringLiteral("bool"), v}; }
        // A float widens to double exactly, so it comes back bit for bit.
        TypedJson operator()(float v) const { return {QStringLiteral("float"), double(v)}; }
        TypedJson operator()(const QString &v) const { return {QStringLiteral("text"), v}; }
        TypedJson operator()(const QFont &v) const { return {QStringLiteral("font"), fontToJson(v)}; }
        TypedJson operator()(const QImage &v) const { return {QStringLiteral("picture"), pictureToJson(v)}; }
    };
    return std::visit(Visitor{}, value);
}

// The inverse of valueToJson. It gives nothing for an unknown type or for a value that does not
// fit its type, and parse turns that into an error. An empty optional<Int> converts to an empty
// optional<Value>.
std::optional<PropertyBag::Value> valueFromJson(const QString &type, const QJsonValue &json)
{
    if (type == u"int32")
        return wholeNumberFromJson<qint32>(json);
    if (type == u"int16")
        return wholeNumberFromJson<qint16>(json);
    if (type == u"bool")
        return json.isBool() ? std::optional<PropertyBag::Value>(json.toBool()) : std::nullopt;
    if (type == u"float") {
        const double number = json.toDouble();
        // Magnitudes beyond the largest float are refused. For example, 1e39 is refused, while a
        // value that toJson widened from a float narrows back exactly.
        if (!json.isDouble() || std::abs(number) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(number);
    }
    if (type == u"text")
        return json.isString() ? std::optional<PropertyBag::Value>(json.toString()) : std::nullopt;
    if (type == u"font")
        return fontFromJson(json);
    if (type == u"picture")
        return pictureFromJson(json);
    return std::nullopt;
}

} // namespace

void PropertyBag::write(const QString &name, const Value &value)
{
    // A linear search. An existing entry is overwritten in place, so a name appears at most once
    // and keeps its first position.
    for (Entry &entry : m_entries) {
        if (sameName(entry.name, name)) {
            entry.value = value;
            return;
        }
    }
    m_entries.append(Entry{name, value});
}

void PropertyBag::remove(const QString &name)
{
    // Uses the same case-blind match as write. Because write keeps names unique, at most one entry
    // goes.
    m_entries.removeIf([&](const Entry &entry) { return sameName(entry.name, name); });
}

std::optional<PropertyBag::Value> PropertyBag::value(const QString &name) const
{
    // Returns a copy, so it stays valid after the bag changes.
    if (const Value *stored = find(name))
        return *stored;
    return std::nullopt;
}

QStringList PropertyBag::names() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.name);
    return names;
}

// The returned pointer points into m_entries and is valid only until the bag is next changed.
const PropertyBag::Value *PropertyBag::find(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (sameName(entry.name, name))
            return &entry.value;
    }
    return nullptr;
}

QByteArray PropertyBag::toJson() const
{
    QJsonArray properties;
    for (const Entry &entry : m_entries) {
        const TypedJson typed = valueToJson(entry.value);
        properties.append(QJsonObject{
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("type"), typed.type},
            {QStringLiteral("value"), typed.value},
        });
    }
    // Entries are written in stored order, so loading the text back gives an equal bag.
    return QJsonDocument(QJsonObject{{PropertiesKey, properties}}).toJson();
}

PropertyBagOrError PropertyBag::fromJson(const QByteArray &json)
{
    // An empty path makes the error name no file.
    return parse(json, QString());
}

PropertyBagOrError PropertyBag::parse(const QByteArray &json, const QString &path)
{
    // Every failure returns an empty bag together with an invalid-file-format error carrying the
    // detail.
    const auto invalid = [&](const QString &detail) -> PropertyBagOrError {
        return {PropertyBag(), RuntimeError::withNumber(RuntimeError::InvalidFileFormat, path, detail)};
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A null document means the parse failed. The error text and the byte offset go into the
    // detail.
    if (document.isNull()) {
        return invalid(QStringLiteral("kein gültiges JSON (%1 an Position %2)")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    }
    // A top-level array, or an object without the key, gives a non-array here and is refused.
    const QJsonValue properties = document.object().value(PropertiesKey);
    if (!properties.isArray())
        return invalid(QStringLiteral("keine Liste \"properties\""));
    PropertyBag bag;
    const QJsonArray entries = properties.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An entry that is not an object becomes an empty object, so it is refused for lacking a
        // name. Positions in messages count from 1.
        const QJsonObject entry = entries.at(i).toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QString type = entry.value(QStringLiteral("type")).toString();
        if (name.isEmpty())
            return invalid(QStringLiteral("Eintrag %1 hat keinen Namen").arg(i + 1));
        const auto value = valueFromJson(type, entry.value(QStringLiteral("value")));
        if (!value)
            return invalid(QStringLiteral("Eigenschaft \"%1\" hat keinen gültigen Wert vom Typ \"%2\"").arg(name, type));
        // Checked before writing, because write would otherwise merge "Font" and "font" without a
        // word.
        if (bag.contains(name))
            return invalid(QStringLiteral("Eigenschaft \"%1\" steht zweimal darin").arg(name));
        bag.write(name, *value);
    }
    return {bag, std::nullopt};
}

std::optional<RuntimeError> PropertyBag::save(const QString &filePath) const
{
    // The file is given exactly the text that toJson produces.
    return ReplaceWholeFile(filePath, toJson());
}

PropertyBagOrError PropertyBag::load(const QString &filePath)
{
    BinaryFile file;
    if (auto error = file.open(filePath, BinaryFile::Mode::Read))
        return {PropertyBag(), error};
    // The buffer is sized from the file's size on disk, and readExactly has to fill all of it. An
    // empty file gives empty text, which parse refuses as invalid JSON.
    QByteArray json(QFileInfo(filePath).size(), Qt::Uninitialized);
    if (auto error = file.readExactly(json.data(), json.size()))
        return {PropertyBag(), error};
    // Reading leaves nothing to lose on closing: the file closes when it goes.
    return parse(json, filePath);
}
