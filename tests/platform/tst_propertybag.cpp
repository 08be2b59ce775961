// The property bag: every kind survives JSON and a file, defaults are not stored,
// names ignore case and keep their order, and damaged JSON is refused with a reason.
#include "platform/propertybag.h"
#include "tests/support/errortext.h"
#include "tests/support/tmpfsmount.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Registering the variant type lets PropertyBag::Value serve as a QTest column.
Q_DECLARE_METATYPE(PropertyBag::Value)

namespace {

QImage smallPicture()
{
    // A 3×2 picture, transparent except for one opaque pixel, so a round trip must keep both the
    // alpha and where the pixel sits.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(1, 1, qRgba(10, 200, 30, 255));
    return picture;
}

QFont pixelFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The font is sized in pixels, so the round trip must keep the pixel size rather than a point
    // size.
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// A family whose name holds a comma, which is no list of families.
QFont commaFont()
{
    QFont font;
    // A single family whose name holds a comma: it must come back as that one name, not be split
    // into two families.
    font.setFamilies({QStringLiteral("Aria,l")});
    font.setPointSize(9);
    return font;
}

QFont italicFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    // A fractional point size and three style flags at once, each of which valuesSurviveJson
    // compares after the round trip.
    font.setPointSizeF(15.75);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    return font;
}

} // namespace

class TestPropertyBag : public QObject
{
    Q_OBJECT

private slots:
    void valuesSurviveJson_data();
    void valuesSurviveJson();
    void defaultsAreNotStored();
    void readGivesDefaultForMissingOrOtherKind();
    void namesIgnoreCaseAndKeepOrder();
    void damagedJsonIsRefused_data();
    void damagedJsonIsRefused();
    void fileRoundTripAndErrors();
};

void TestPropertyBag::valuesSurviveJson_data()
{
    QTest::addColumn<PropertyBag::Value>("value");
    // The edges of each integer width; 0x80000012 has its top bit set, so as a qint32 it is
    // negative and must come back with its sign.
    QTest::newRow("int32 largest") << PropertyBag::Value(std::numeric_limits<qint32>::max());
    QTest::newRow("int32 system colour") << PropertyBag::Value(qint32(0x80000012));
    QTest::newRow("int16 smallest") << PropertyBag::Value(std::numeric_limits<qint16>::min());
    QTest::newRow("bool") << PropertyBag::Value(true);
    // 0.1f has no exact binary form, so the JSON must carry enough digits to give back the very
    // same float.
    QTest::newRow("float inexact") << PropertyBag::Value(0.1f);
    QTest::newRow("float negative") << PropertyBag::Value(-12.375f);
    // Quotes, a line feed, a backslash and non-ASCII letters exercise the JSON escapes.
    QTest::newRow("text with quotes and umlauts") << PropertyBag::Value(QStringLiteral(" \"Grüße\"\n\\"));
    QTest::newRow("empty text") << PropertyBag::Value(QString());
    QTest::newRow("font") << PropertyBag::Value(italicFont());
    QTest::newRow("font sized in pixels") << PropertyBag::Value(pixelFont());
    QTest::newRow("font family with a comma") << PropertyBag::Value(commaFont());
    QTest::newRow("picture") << PropertyBag::Value(smallPicture());
    // A null picture must come back as a null picture of the picture kind, not as a missing entry.
    QTest::newRow("no picture") << PropertyBag::Value(QImage());
}

void TestPropertyBag::valuesSurviveJson()
{
    QFETCH(PropertyBag::Value, value);
    PropertyBag bag;
    bag.write(QStringLiteral("V"), value);
    const PropertyBagOrError loaded = PropertyBag::fromJson(bag.toJson());
    QVERIFY(!loaded.error);
    const auto back = loaded.bag.value(QStringLiteral("V"));
    QVERIFY(back);
    // The kind is compared by variant index first, so a qint16 that came back as a qint32 fails
    // even when the numbers match.
    QCOMPARE(back->index(), value.index());
    // Fonts are compared field by field, on the families, both sizes and each style flag, rather
    // than as whole QFont values.
    if (const auto *font = std::get_if<QFont>(&value)) {
        const QFont loadedFont = std::get<QFont>(*back);
        QCOMPARE(loadedFont.families(), font->families());
        QCOMPARE(loadedFont.pointSizeF(), font->pointSizeF());
        QCOMPARE(loadedFont.pixelSize(), font->pixelSize());
        QCOMPARE(loadedFont.bold(), font->bold());
        QCOMPARE(loadedFont.italic(), font->italic());
        QCOMPARE(loadedFont.underline(), font->underline());
        QCOMPARE(loadedFont.strikeOut(), font->strikeOut());
    } else if (const auto *picture = std::get_if<QImage>(&value)) {
        // The loaded picture is converted to ARGB32 first, so only the pixels count, not the
        // format it was decoded into.
        QCOMPARE(std::get<QImage>(*back).convertToFormat(QImage::Format_ARGB32), *picture);
    } else {
        QVERIFY(*back == value);
    }
}

void TestPropertyBag::defaultsAreNotStored()
{
    PropertyBag bag;
    // The third argument is a default: writing a value equal to it stores nothing, so both writes
    // leave the bag empty.
    bag.write(QStringLiteral("Direction"), qint16(1), qint16(1));
    bag.write(QStringLiteral("Caption"), QStringLiteral(" x"), QStringLiteral(" x"));
    QVERIFY(bag.isEmpty());

    bag.write(QStringLiteral("Direction"), qint16(3), qint16(1));
    QCOMPARE(bag.read(QStringLiteral("Direction"), qint16(1)), qint16(3));
    // Writing the default again must not leave the old value behind.
    bag.write(QStringLiteral("Direction"), qint16(1), qint16(1));
    QVERIFY(!bag.contains(QStringLiteral("Direction")));
}

void TestPropertyBag::readGivesDefaultForMissingOrOtherKind()
{
    PropertyBag bag;
    bag.write(QStringLiteral("Direction"), PropertyBag::Value(qint32(3)));
    // read returns the given default when the name is missing, and also when the stored kind
    // differs from the default's type: a qint32 3 is read only as qint32, never as qint16 or text.
    QCOMPARE(bag.read(QStringLiteral("Missing"), 7), 7);
    QCOMPARE(bag.read(QStringLiteral("Direction"), qint16(1)), qint16(1)); // stored as int32
    QCOMPARE(bag.read(QStringLiteral("Direction"), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(bag.read(QStringLiteral("Direction"), qint32(1)), qint32(3));
}

void TestPropertyBag::namesIgnoreCaseAndKeepOrder()
{
    PropertyBag bag;
    bag.write(QStringLiteral("StartColor"), PropertyBag::Value(qint32(1)));
    bag.write(QStringLiteral("EndColor"), PropertyBag::Value(qint32(2)));
    // Names match without regard to case, so the third write replaces the value of "StartColor"
    // but keeps its first spelling and its place before "EndColor".
    bag.write(QStringLiteral("STARTCOLOR"), PropertyBag::Value(qint32(3)));
    QCOMPARE(bag.names(), (QStringList{QStringLiteral("StartColor"), QStringLiteral("EndColor")}));
    QCOMPARE(bag.read(QStringLiteral("startcolor"), qint32(0)), qint32(3));

    // The JSON keeps both the order and the spelling, so the loaded bag equals the original and
    // lists its names the same way.
    const PropertyBagOrError loaded = PropertyBag::fromJson(bag.toJson());
    QVERIFY(!loaded.error);
    QCOMPARE(loaded.bag, bag);
    QCOMPARE(loaded.bag.names(), bag.names());
}

void TestPropertyBag::damagedJsonIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // entry builds a document with one property around a type name and a raw JSON value, so each
    // row damages only the value or the type.
    const auto entry = [](const char *type, const char *value) {
        return QByteArray(R"({"properties":[{"name":"P","type":")") + type + R"(","value":)" + value + "}]}";
    };
    QTest::newRow("not JSON") << QByteArray("{\"properties\": [") << QStringLiteral("kein gültiges JSON");
    QTest::newRow("no list") << QByteArray("{\"props\": []}") << QStringLiteral("keine Liste \"properties\"");
    // Entries are counted from 1 in the message.
    QTest::newRow("no name") << QByteArray(R"({"properties":[{"type":"bool","value":true}]})")
                             << QStringLiteral("Eintrag 1 hat keinen Namen");
    QTest::newRow("unknown type") << entry("colour", "1")
                                  << QStringLiteral("\"P\" hat keinen gültigen Wert vom Typ \"colour\"");
    // 32768 is one past the largest qint16, so it must be refused by the range check even though
    // it is a well-formed number.
    QTest::newRow("int16 too large") << entry("int16", "32768") << QStringLiteral("Typ \"int16\"");
    QTest::newRow("int32 fraction") << entry("int32", "1.5") << QStringLiteral("Typ \"int32\"");
    // There is no conversion between kinds: 1 is not taken as true, and 1.5 is not taken as an
    // int32.
    QTest::newRow("bool as number") << entry("bool", "1") << QStringLiteral("Typ \"bool\"");
    QTest::newRow("font without family") << entry("font", R"({"pointSize":10})") << QStringLiteral("Typ \"font\"");
    // The value is valid base64, but it does not decode to a PNG, so the picture is refused.
    QTest::newRow("picture not PNG") << entry("picture", "\"aGVsbG8=\"") << QStringLiteral("Typ \"picture\"");
    // The two names clash without regard to case, and the message names the later spelling, "p".
    QTest::newRow("twice") << QByteArray(R"({"properties":[{"name":"P","type":"bool","value":true},)"
                                         R"({"name":"p","type":"bool","value":false}]})")
                           << QStringLiteral("\"p\" steht zweimal darin");
}

void TestPropertyBag::damagedJsonIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    const PropertyBagOrError refused = PropertyBag::fromJson(json);
    // Every refusal carries InvalidFileFormat, a description with a fixed prefix, and an empty
    // bag, never a partly filled one.
    QVERIFY(refused.error);
    QCOMPARE(refused.error->number, int(RuntimeError::InvalidFileFormat));
    QVERIFY2(refused.error->description.startsWith(QStringLiteral("Ungültiges Dateiformat: ")),
             qPrintable(refused.error->description));
    QVERIFY2(refused.error->description.contains(reason), qPrintable(refused.error->description));
    QVERIFY(refused.bag.isEmpty());
}

void TestPropertyBag::fileRoundTripAndErrors()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.json"));
    PropertyBag bag;
    bag.write(QStringLiteral("Font"), PropertyBag::Value(italicFont()));
    bag.write(QStringLiteral("Escapement"), PropertyBag::Value(45.5f));
    // save and load return the error, so errorText shows its description when the round trip
    // through a file fails.
    const std::optional<RuntimeError> saved = bag.save(path);
    QVERIFY2(!saved, errorText(saved).constData());
    const PropertyBagOrError loaded = PropertyBag::load(path);
    QVERIFY2(!loaded.error, errorText(loaded.error).constData());
    QCOMPARE(loaded.bag.read(QStringLiteral("Escapement"), 0.0f), 45.5f);

    // Errors carry the classic numbers and name the file.
    const PropertyBagOrError missing = PropertyBag::load(dir.filePath(QStringLiteral("missing.json")));
    QVERIFY(missing.error);
    QCOMPARE(missing.error->number, int(RuntimeError::FileNotFound));
    QVERIFY2(missing.error->description.contains(QStringLiteral("missing.json")), qPrintable(missing.error->description));
    // Saving into a folder that does not exist gives PathNotFound, so the folder is not created.
    const std::optional<RuntimeError> noFolder = bag.save(dir.filePath(QStringLiteral("gone/form.json")));
    QVERIFY(noFolder);
    QCOMPARE(noFolder->number, int(RuntimeError::PathNotFound));
    QFile damaged(dir.filePath(QStringLiteral("damaged.json")));
    // The file is valid JSON but "properties" is no list; the description puts the file name
    // before the reason.
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("{\"properties\": 1}") > 0);
    damaged.close();
    const PropertyBagOrError unreadable = PropertyBag::load(damaged.fileName());
    QVERIFY(unreadable.error);
    QCOMPARE(unreadable.error->number, int(RuntimeError::InvalidFileFormat));
    QVERIFY2(unreadable.error->description.contains(QStringLiteral("damaged.json: keine Liste")),
             qPrintable(unreadable.error->description));

    // A full disk keeps the saved bag as it was.
    const QString smallFolder = dir.filePath(QStringLiteral("small"));
    // A 64 KiB tmpfs stands in for a full disk; the rest of the test is skipped when it cannot be
    // mounted.
    TmpfsMount disk(smallFolder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString smallPath = smallFolder + QStringLiteral("/form.json");
    // The small bag still fits; 256 K characters of caption cannot, so that save fails and names
    // the file.
    QVERIFY(!bag.save(smallPath));
    PropertyBag big;
    big.write(QStringLiteral("Caption"), PropertyBag::Value(QString(256 * 1024, u'x')));
    const std::optional<RuntimeError> full = big.save(smallPath);
    QVERIFY(full);
    QVERIFY2(full->description.contains(QStringLiteral("form.json")), qPrintable(full->description));
    // After the failed save the file still loads as the earlier bag, not as a truncated one.
    QCOMPARE(PropertyBag::load(smallPath).bag, loaded.bag);
}

QTEST_MAIN(TestPropertyBag)
#include "tst_propertybag.moc"
