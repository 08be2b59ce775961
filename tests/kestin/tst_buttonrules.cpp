// The rules behind the field's button: which pop-up and picture each format has, a
// step of the counter's spin button at and beyond its limits, and where a chosen
// phrase goes into the field.
#include "kestin/rules/buttonrules.h"

#include <QTest>

using namespace Kestin;

// Registers PopUpKind with QMetaType so it can serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Kestin::PopUpKind)

class TestButtonRules : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void spinStep_data();
    void spinStep();
    void phraseInField_data();
    void phraseInField();
};

void TestButtonRules::formats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<PopUpKind>("popUp");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("pressedAbove"); // pressed in the upper half
    QTest::addColumn<int>("pressedBelow");
    // Each row gives the picture number for the idle button and for a press in either half. Only
    // the counter, format 7, shows different pictures for the two halves: 1097 above and 1098
    // below.
    QTest::newRow("text") << 0 << PopUpKind::Phrases << 1004 << 1005 << 1005;
    QTest::newRow("amount") << 1 << PopUpKind::Calculator << 1002 << 1003 << 1003;
    QTest::newRow("date") << 2 << PopUpKind::Calendar << 1000 << 1001 << 1001;
    QTest::newRow("short date") << 3 << PopUpKind::Calendar << 1000 << 1001 << 1001;
    QTest::newRow("numeric") << 4 << PopUpKind::Phrases << 1004 << 1005 << 1005;
    // The two time formats have neither a pop-up nor a picture, so the number is 0 in every state.
    QTest::newRow("time") << 5 << PopUpKind::None << 0 << 0 << 0;
    QTest::newRow("short time") << 6 << PopUpKind::None << 0 << 0 << 0;
    QTest::newRow("counter") << 7 << PopUpKind::None << 1099 << 1097 << 1098;
    QTest::newRow("user") << 8 << PopUpKind::Phrases << 1004 << 1005 << 1005;
}

void TestButtonRules::formats()
{
    QFETCH(int, format);
    QFETCH(PopUpKind, popUp);
    QFETCH(int, normal);
    QFETCH(int, pressedAbove);
    QFETCH(int, pressedBelow);
    // The column holds the format as an int, and it is cast back here, so each row's first value
    // is the rsFormat value of that format.
    const auto f = static_cast<rsFormat>(format);
    QCOMPARE(PopUpOfFormat(f), popUp);
    // std::nullopt as the pressed row means the button is not pressed, which gives the idle
    // picture.
    QCOMPARE(ButtonBitmapNumber(f, std::nullopt, ButtonHeight), normal);
    // The spin button's halves meet between rows 9 and 10 of 19, at mid-height when higher.
    QCOMPARE(ButtonBitmapNumber(f, 9, ButtonHeight), pressedAbove);
    QCOMPARE(ButtonBitmapNumber(f, 10, ButtonHeight), pressedBelow);
    // Thirty rows split evenly: rows 0 to 14 are the upper half and rows 15 to 29 the lower half.
    QCOMPARE(ButtonBitmapNumber(f, 14, 30), pressedAbove);
    QCOMPARE(ButtonBitmapNumber(f, 15, 30), pressedBelow);
}

void TestButtonRules::spinStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("spun"); // empty: the value stays
    QTest::newRow("up") << "5" << true << 0 << 10 << "6";
    QTest::newRow("down") << "5" << false << 0 << 10 << "4";
    QTest::newRow("at Max") << "10" << true << 0 << 10 << "";
    QTest::newRow("at Min") << "0" << false << 0 << 10 << "";
    // A value outside the range is first brought to the nearest limit rather than stepped: 15
    // going up gives 10, and -3 going up gives 0.
    QTest::newRow("beyond Max, up") << "15" << true << 0 << 10 << "10";
    QTest::newRow("below Min, up") << "-3" << true << 0 << 10 << "0";
    // 12.5 must become 12 before the step, because up then gives 13. If it became 13 first, the
    // result would be 14.
    QTest::newRow("a fraction rounds first") << "12.5" << true << 0 << 100 << "13";
    QTest::newRow("no number counts as 0") << "abc" << true << 0 << 100 << "1";
    // When Min is above Max, Max wins: 4 with Min 5 and Max 3 gives 3.
    QTest::newRow("Min above Max gives Max") << "4" << true << 5 << 3 << "3";
    // These two rows sit at int's own limits, where a step of one would leave the int range, and
    // the value is expected to stay.
    QTest::newRow("largest 32-bit value") << "2147483647" << true << 0 << 2147483647 << "";
    // The minimum is written as -2147483647 - 1 to keep it an int. The literal 2147483648 does not
    // fit in an int, so -2147483648 would have a wider type, and QTest checks each value's type
    // against its column.
    QTest::newRow("smallest 32-bit value") << "-2147483648" << false << -2147483647 - 1 << 0 << "";
}

void TestButtonRules::spinStep()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, spun);
    const std::optional<QString> result = SpunCounterText(text, up, min, max);
    QCOMPARE(result.value_or(QString()), spun);
    // Checking presence as well keeps an empty returned text from passing as "no change".
    QCOMPARE(result.has_value(), !spun.isEmpty());
}

void TestButtonRules::phraseInField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");
    // With replace set, the whole text gives way to the phrase whatever the selection is, and the
    // caret ends after the phrase.
    QTest::newRow("replaces the text") << "alt" << 1 << 0 << "neu" << true << 0 << "neu" << 3;
    // With nothing selected, the phrase goes in at position 6, and the caret ends at 6 + 7 = 13,
    // after it.
    QTest::newRow("at the caret") << "Hallo Welt" << 6 << 0 << "schöne " << false << 0 << "Hallo schöne Welt" << 13;
    // The four selected characters are replaced, and the caret ends at 6 + 6 = 12.
    QTest::newRow("over the selection") << "Hallo Welt" << 6 << 4 << "Kestin" << false << 0 << "Hallo Kestin" << 12;
    // MaxLength 10 cuts the whole result, not only the phrase, and the caret stays within the 10
    // characters. The rows with 0 are not cut at all.
    QTest::newRow("cut to MaxLength") << "Hallo Welt" << 6 << 0 << "schöne " << false << 10 << "Hallo schö" << 10;
    QTest::newRow("replacing, cut too") << "" << 0 << 0 << "abcdef" << true << 3 << "abc" << 3;
    // The ampersand stays single in the field; nothing is doubled for menus here.
    QTest::newRow("with its ampersand") << "" << 0 << 0 << "Bitte & Danke" << false << 0 << "Bitte & Danke" << 13;
}

void TestButtonRules::phraseInField()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, phrase);
    QFETCH(bool, replace);
    QFETCH(int, maxLength);
    QFETCH(QString, result);
    QFETCH(int, caret);
    const PhraseInField inField = TextWithPhrase(text, selStart, selLength, phrase, replace, maxLength);
    QCOMPARE(inField.text, result);
    QCOMPARE(inField.caret, caret);
}

QTEST_GUILESS_MAIN(TestButtonRules)
#include "tst_buttonrules.moc"
