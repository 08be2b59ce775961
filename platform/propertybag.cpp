// Property bag storage and its JSON form.
#include "platform/propertybag.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

const QString PropertiesKey = QStringLiteral("properties");

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A whole number of type Int, or nothing when json is not one or does not fit.
template<typename Int>
std::optional<Int> wholeNumberFromJson(const QJsonValue &json)
{
    const double number = json.toDouble(std::nan(""));
    if (!json.isDouble() || number != std::floor(number) || number < std::numeric_limits<Int>::min()
        || number > std::numeric_limits<Int>::max())
        return std::nullopt;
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
    const double pointSize = object.value(QStringLiteral("pointSize")).toDouble(-1);
    const auto pixelSize = wholeNumberFromJson<int>(object.value(QStringLiteral("pixelSize")));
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
    font.setBold(object.value(QStringLiteral("bold")).toBool());
    font.setItalic(object.value(QStringLiteral("italic")).toBool());
    font.setUnderline(object.value(QStringLiteral("underline")).toBool());
    font.setStrikeOut(object.value(QStringLiteral("strikeOut")).toBool());
    return font;
}

QString pictureToJson(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

std::optional<QImage> pictureFromJson(const QJsonValue &json)
{
    if (!json.isString())
        return std::nullopt;
    if (json.toString().isEmpty())
        return QImage(); // no picture
    const auto decoded = QByteArray::fromBase64Encoding(json.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QImage picture;
    if (!decoded || !picture.loadFromData(*decoded, "PNG"))
        return std::nullopt;
    return picture;
}

struct TypedJson
{
    QString type;
    QJsonValue value;
};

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

void setError(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

} // namespace

void PropertyBag::write(const QString &name, const Value &value)
{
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
    m_entries.removeIf([&](const Entry &entry) { return sameName(entry.name, name); });
}

std::optional<PropertyBag::Value> PropertyBag::value(const QString &name) const
{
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
    return QJsonDocument(QJsonObject{{PropertiesKey, properties}}).toJson();
}

std::optional<PropertyBag> PropertyBag::fromJson(const QByteArray &json, QString *errorMessage)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull()) {
        setError(errorMessage, QStringLiteral("The property bag is not valid JSON (%1 at offset %2).")
                                   .arg(parseError.errorString())
                                   .arg(parseError.offset));
        return std::nullopt;
    }
    const QJsonValue properties = document.object().value(PropertiesKey);
    if (!properties.isArray()) {
        setError(errorMessage, QStringLiteral("The property bag has no \"properties\" list."));
        return std::nullopt;
    }
    PropertyBag bag;
    const QJsonArray entries = properties.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QString type = entry.value(QStringLiteral("type")).toString();
        if (name.isEmpty()) {
            setError(errorMessage, QStringLiteral("Property bag entry %1 has no name.").arg(i + 1));
            return std::nullopt;
        }
        const auto value = valueFromJson(type, entry.value(QStringLiteral("value")));
        if (!value) {
            setError(errorMessage, QStringLiteral("Property \"%1\" has no valid value of type \"%2\".").arg(name, type));
            return std::nullopt;
        }
        if (bag.contains(name)) {
            setError(errorMessage, QStringLiteral("Property \"%1\" appears twice.").arg(name));
            return std::nullopt;
        }
        bag.write(name, *value);
    }
    return bag;
}

bool PropertyBag::save(const QString &filePath, QString *errorMessage) const
{
    QSaveFile file(filePath);
    const QByteArray json = toJson();
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if (file.write(json) != json.size()) {
        // A full disk shows as a short write with no error set; the old file stays.
        reason = QStringLiteral("not all of it could be written, the disk may be full");
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.errorString();
    } else {
        return true;
    }
    setError(errorMessage, QStringLiteral("Cannot save the property bag to \"%1\": %2").arg(filePath, reason));
    return false;
}

std::optional<PropertyBag> PropertyBag::load(const QString &filePath, QString *errorMessage)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorMessage, QStringLiteral("Cannot read the property bag \"%1\": %2").arg(filePath, file.errorString()));
        return std::nullopt;
    }
    QString reason;
    auto bag = fromJson(file.readAll(), &reason);
    if (!bag)
        setError(errorMessage, QStringLiteral("\"%1\": %2").arg(filePath, reason));
    return bag;
}
