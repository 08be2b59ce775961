// The property page's rules without a window: the length field per format, the fields
// each format enables, the characters the fields take and how their texts are completed.
#include "kestin/rules/textmoderules.h"

#include <QTest>

using namespace Kestin;

// Registers LengthField as a metatype so it can serve as a QTest data column type; without it,
// addColumn<LengthField> and QFETCH of a LengthField would not compile.
Q_DECLARE_METATYPE(Kestin::LengthField)

class TestTextModeRules : public QObject
{
    Q_OBJECT

private slots:
    void formatList();
    void lengthFieldForFormat_data();
    void lengthFieldForFormat();
    void enabledFields_data();
    void enabledFields();
    void defaultTextWidth();
    void typedCharacters_data();
    void typedCharacters();
    void limitedNumberText_data();
    void limitedNumberText();
    void leavingFields();
};

// Entries are indexed by format number. The loop requires each of the nine entries to begin with
// its own index and " - ", so a list position and the format number it shows always agree.
void TestTextModeRules::formatList()
{
    const QStringList items = FormatListItems();
    QCOMPARE(items.size(), 9);
    QCOMPARE(items[1], QStringLiteral("1 - Betrag"));
    QCOMPARE(items[7], QStringLiteral("7 - Zähler"));
    for (int format = 0; format < items.size(); ++format)
        QVERIFY(items[format].startsWith(QString::number(format) + QStringLiteral(" - ")));
}

void TestTextModeRules::lengthFieldForFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LengthField>("expected");
    // Converts the Latin-1 text to QString and feeds the three columns in their declared order, so
    // each row below reads as one call.
    const auto row = [](const char *name, int format, const char *text, LengthField expected) {
        QTest::newRow(name) << format << QString::fromLatin1(text) << expected;
    };
    // Every row starts from the same field {2, 12, text}, so any other characters or upper limit
    // in the expected value comes from the format alone. Amount lowers 50 to its limit 12 but
    // keeps 8. Date ignores the typed 3 and gives 10. The user format keeps 50 even though it lies
    // above 12.
    row("text keeps 50", 0, "50", {3, 255, QStringLiteral("50")});
    row("amount lowers 50", 1, "50", {2, 12, QStringLiteral("12")});
    row("amount keeps 8", 1, "8", {2, 12, QStringLiteral("8")});
    row("numeric lowers 50", 4, "50", {2, 12, QStringLiteral("12")});
    row("date", 2, "3", {2, 10, QStringLiteral("10")});
    row("short date", 3, "50", {1, 5, QStringLiteral("5")});
    row("time", 5, "50", {1, 8, QStringLiteral("8")});
    row("short time", 6, "", {1, 5, QStringLiteral("5")});
    row("counter lowers 50", 7, "50", {1, 6, QStringLiteral("6")});
    row("counter keeps 4", 7, "4", {1, 6, QStringLiteral("4")});
    row("user keeps all", 8, "50", {2, 12, QStringLiteral("50")});
}

void TestTextModeRules::lengthFieldForFormat()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(LengthField, expected);
    // The incoming field always has 2 characters and an upper limit of 12, whatever the row.
    const LengthField field = LengthFieldForFormat(format, {2, 12, text});
    QCOMPARE(field.characters, expected.characters);
    QCOMPARE(field.upperLimit, expected.upperLimit);
    QCOMPARE(field.text, expected.text);
}

void TestTextModeRules::enabledFields_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("enabled");
    // Names of the enabled fields, in the order of EnabledFields.
    QTest::newRow("0 text") << 0 << "length phrases showButton upperCase";
    QTest::newRow("1 amount") << 1 << "length decimals currency calculator showButton";
    QTest::newRow("2 date") << 2 << "calender showButton";
    QTest::newRow("3 short date") << 3 << "calender showButton";
    QTest::newRow("4 numeric") << 4 << "length currency phrases showButton";
    QTest::newRow("5 time") << 5 << "showButton";
    QTest::newRow("6 short time") << 6 << "showButton";
    // The counter format enables no field at all, so its expected string is empty.
    QTest::newRow("7 counter") << 7 << "";
    QTest::newRow("8 user") << 8 << "mask phrases showButton";
}

void TestTextModeRules::enabledFields()
{
    QFETCH(int, format);
    QFETCH(QString, enabled);
    const EnabledFields fields = EnabledFieldsForFormat(format);
    QStringList names;
    // The order of this array fixes the order of names in every expected string; reordering it
    // breaks every row even when the flags are right.
    const std::pair<bool, const char *> all[] = {
        {fields.length, "length"},         {fields.decimals, "decimals"},     {fields.mask, "mask"},
        {fields.currency, "currency"},     {fields.phrases, "phrases"},       {fields.calender, "calender"},
        {fields.calculator, "calculator"}, {fields.showButton, "showButton"}, {fields.upperCase, "upperCase"},
    };
    for (const auto &[on, name] : all) {
        if (on)
            names << QLatin1String(name);
    }
    // Joining an empty list gives an empty string, which is what the counter row expects.
    QCOMPARE(names.join(u' '), enabled);
}

void TestTextModeRules::defaultTextWidth()
{
    // 10 and 5 characters differ by 525 twips. The 255 row shows the width stopping at 3690 rather
    // than growing with the character count.
    QCOMPARE(DefaultTextWidthTwips(10), 1095);
    QCOMPARE(DefaultTextWidthTwips(5), 570);
    QCOMPARE(DefaultTextWidthTwips(255), 3690); // no further than the fields above it
}

void TestTextModeRules::typedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("numberField");
    QTest::addColumn<QString>("euroFactor");
    // What each field takes for the typed character; "-" for refused.
    QTest::newRow("digit") << "7" << "7" << "7";
    QTest::newRow("blank") << " " << " " << " ";
    // A comma or a point is refused in a number field, but either becomes a comma in the euro
    // factor field. The minus is taken by both fields, and a letter by neither.
    QTest::newRow("comma") << "," << "-" << ",";
    QTest::newRow("point") << "." << "-" << ",";
    QTest::newRow("minus") << "-" << "-" << "-";
    QTest::newRow("letter") << "e" << "-" << "-";
}

void TestTextModeRules::typedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, numberField);
    QFETCH(QString, euroFactor);
    // Shows a refused character (an empty optional) as "-", so taken and refused cases compare as
    // strings in one column.
    const auto shown = [](std::optional<QChar> c) { return c ? QString(*c) : QStringLiteral("-"); };
    // Only the first character is passed; each row types exactly one.
    QCOMPARE(shown(NumberFieldCharacter(typed[0])), numberField);
    QCOMPARE(shown(EuroFactorCharacter(typed[0])), euroFactor);
}

void TestTextModeRules::limitedNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("value");
    // Text is rewritten only when its value exceeds the limit: "300" becomes "255". " 7" and "007"
    // stay as typed because their value 7 is within 255. Empty text stays empty but counts as 0.
    QTest::newRow("above the limit") << "300" << 255 << "255" << 255;
    QTest::newRow("within") << "12" << 255 << "12" << 12;
    QTest::newRow("empty stays") << "" << 255 << "" << 0;
    QTest::newRow("blanks kept when the value agrees") << " 7" << 255 << " 7" << 7;
    QTest::newRow("leading zeros kept") << "007" << 255 << "007" << 7;
    // The limit is a parameter: with a limit of 5, 9 is lowered to 5.
    QTest::newRow("decimals above 5") << "9" << 5 << "5" << 5;
}

void TestTextModeRules::limitedNumberText()
{
    QFETCH(QString, text);
    QFETCH(int, upperLimit);
    QFETCH(QString, expected);
    QFETCH(int, value);
    QCOMPARE(LimitedNumberText(text, upperLimit), expected);
    QCOMPARE(LimitedNumberValue(text, upperLimit), value);
}

void TestTextModeRules::leavingFields()
{
    // Leaving the length field empty or at 0 puts 1 there; any other value stays as written.
    QCOMPARE(LengthTextOnLeaving(QString()), QStringLiteral("1"));
    QCOMPARE(LengthTextOnLeaving(QStringLiteral("0")), QStringLiteral("1"));
    QCOMPARE(LengthTextOnLeaving(QStringLiteral("12")), QStringLiteral("12"));
    // The euro factor is completed to five decimals after a comma: "2" becomes "2,00000" and "0,5"
    // becomes "0,50000". A factor that already has five decimals stays unchanged.
    QCOMPARE(EuroFactorOnLeaving(QStringLiteral("2")), QStringLiteral("2,00000"));
    QCOMPARE(EuroFactorOnLeaving(QStringLiteral("1,95583")), QStringLiteral("1,95583"));
    QCOMPARE(EuroFactorOnLeaving(QStringLiteral("0,5")), QStringLiteral("0,50000"));
}

QTEST_MAIN(TestTextModeRules)
#include "tst_textmoderules.moc"
