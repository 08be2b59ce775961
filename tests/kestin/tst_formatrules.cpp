// The input formats without a window: typed-character filter, format changes, maximum
// lengths and the completion of the text when a field is left.
#include "kestin/rules/datetimetext.h"
#include "kestin/rules/formatrules.h"

#include <QTest>

using namespace Kestin;

namespace {

// Builds the current year as text, so rows that expect a short date to be completed with the
// present year still match on whatever day the tests run.
QString year()
{
    return QString::number(CurrentYear());
}

} // namespace

// QtTest pairs each slot with the slot of the same name plus "_data". The _data slot fills a table
// of named rows, and the test slot runs once per row, fetching the columns by name.
class TestFormatRules : public QObject
{
    Q_OBJECT

private slots:
    void typedCharacters_data();
    void typedCharacters();
    void capitals();
    void refusedAtMaxLength();
    void maxLength_data();
    void maxLength();
    void newFormat_data();
    void newFormat();
    void leaving_data();
    void leaving();
    void dateToCheck();
};

void TestFormatRules::typedCharacters_data()
{
    // The format column is a plain int that the test casts to rsFormat, so each row's number must
    // equal the enum value of the format its label names.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("alwaysUpper");
    QTest::addColumn<QString>("accepted"); // empty: refused

    // Control codes 3 and 8 are wrapped as one-character strings so they fit the QString column.
    // The text format passes Ctrl+C on, while the amount format refuses Ctrl+C but passes
    // backspace.
    const QString ctrlC(QChar(3));
    const QString backspace(QChar(8));
    QTest::newRow("text: letter") << 0 << "a" << 2 << false << "a";
    QTest::newRow("text: control character") << 0 << ctrlC << 2 << false << ctrlC;
    QTest::newRow("text: capitals") << 0 << "ä" << 2 << true << "Ä";
    QTest::newRow("user without mask: capitals") << 8 << "x" << 2 << true << "X";
    QTest::newRow("amount: digit") << 1 << "5" << 2 << false << "5";
    QTest::newRow("amount: minus") << 1 << "-" << 2 << false << "-";
    // With 2 decimals an amount turns a typed point into a comma. With 0 decimals both point and
    // comma are refused, so the decimals argument decides whether a separator exists at all.
    QTest::newRow("amount: point is comma") << 1 << "." << 2 << false << ",";
    QTest::newRow("amount: comma") << 1 << "," << 2 << false << ",";
    QTest::newRow("amount: no decimals, point") << 1 << "." << 0 << false << "";
    QTest::newRow("amount: no decimals, comma") << 1 << "," << 0 << false << "";
    QTest::newRow("amount: colon") << 1 << ":" << 2 << false << "";
    // alwaysUpper is set here, yet the letter is still refused, so the format's own check is not
    // overridden by capitalisation.
    QTest::newRow("amount: letter") << 1 << "a" << 2 << true << "";
    QTest::newRow("amount: Ctrl+C") << 1 << ctrlC << 2 << false << "";
    QTest::newRow("amount: backspace") << 1 << backspace << 2 << false << backspace;
    QTest::newRow("amount: blank") << 1 << " " << 2 << false << " ";
    // Each format maps separators to its own: dates turn a comma into a point, and both time
    // formats turn a comma or point into a colon. Counters keep comma, point and minus but refuse
    // a colon.
    QTest::newRow("date: comma is point") << 2 << "," << 2 << false << ".";
    QTest::newRow("date: point") << 2 << "." << 2 << false << ".";
    QTest::newRow("short date: minus") << 3 << "-" << 2 << false << "";
    QTest::newRow("date: colon") << 2 << ":" << 2 << false << "";
    QTest::newRow("numeric: minus") << 4 << "-" << 2 << false << "-";
    QTest::newRow("numeric: point") << 4 << "." << 2 << false << "";
    QTest::newRow("numeric: comma") << 4 << "," << 2 << false << "";
    QTest::newRow("time: comma is colon") << 5 << "," << 2 << false << ":";
    QTest::newRow("short time: point is colon") << 6 << "." << 2 << false << ":";
    QTest::newRow("time: colon") << 5 << ":" << 2 << false << ":";
    QTest::newRow("time: minus") << 6 << "-" << 2 << false << "";
    QTest::newRow("counter: comma") << 7 << "," << 2 << false << ",";
    QTest::newRow("counter: point") << 7 << "." << 2 << false << ".";
    QTest::newRow("counter: minus") << 7 << "-" << 2 << false << "-";
    QTest::newRow("counter: colon") << 7 << ":" << 2 << false << "";
    QTest::newRow("counter: letter") << 7 << "x" << 2 << false << "";
}

// Only typed[0] is passed, so every row must hold exactly one character. An empty optional becomes
// an empty QString so it can be compared with the accepted column.
void TestFormatRules::typedCharacters()
{
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(bool, alwaysUpper);
    QFETCH(QString, accepted);
    const std::optional<char16_t> result = FilteredCharacter(
        static_cast<rsFormat>(format), typed[0].unicode(), decimals, alwaysUpper);
    QCOMPARE(result ? QString(QChar(*result)) : QString(), accepted);
}

// Only the first call is expected to refuse: an ordinary character with the flag false and both
// numbers equal. Setting the flag, a second number below the first, or a first number of 0 with
// any second number all let it through. Backspace, Enter and Escape pass even when the numbers are
// equal.
void TestFormatRules::refusedAtMaxLength()
{
    QVERIFY(IsRefusedAtMaxLength(u'a', false, 3, 3));
    QVERIFY(!IsRefusedAtMaxLength(u'a', true, 3, 3));
    QVERIFY(!IsRefusedAtMaxLength(u'a', false, 3, 2));
    QVERIFY(!IsRefusedAtMaxLength(u'a', false, 0, 50));
    for (char16_t c : {KeyAscii::Backspace, KeyAscii::Enter, KeyAscii::Escape})
        QVERIFY(!IsRefusedAtMaxLength(c, false, 3, 3));
}

// Each expected string has the same length as its input, so the mapping works character by
// character. Digits, blanks and '&' pass through unchanged.
void TestFormatRules::capitals()
{
    // As typed letters get them: "ß" has no capital of its own and stays.
    QCOMPARE(Capitals(QStringLiteral("Grüße & mehr")), QStringLiteral("GRÜßE & MEHR"));
    QCOMPARE(Capitals(QStringLiteral("éa1")), QStringLiteral("ÉA1"));
}

// Amounts are capped at 12 and counters at 6, and both are raised to 1 when 0 is wished. The date
// and time formats ignore the wish and get 10, 5, 8 and 5, the lengths of their blank templates "
// .  .    ", "  .  ", "  :  :  " and "  :  ". Text keeps 0 as unlimited, and numeric and user keep
// whatever was set.
void TestFormatRules::maxLength_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("wished");
    QTest::addColumn<int>("allowed");
    QTest::newRow("amount above 12") << 1 << 20 << 12;
    QTest::newRow("amount 0") << 1 << 0 << 1;
    QTest::newRow("amount within") << 1 << 5 << 5;
    QTest::newRow("date") << 2 << 20 << 10;
    QTest::newRow("short date") << 3 << 0 << 5;
    QTest::newRow("time") << 5 << 3 << 8;
    QTest::newRow("short time") << 6 << 9 << 5;
    QTest::newRow("counter above 6") << 7 << 10 << 6;
    QTest::newRow("counter 0") << 7 << 0 << 1;
    QTest::newRow("text unlimited") << 0 << 0 << 0;
    QTest::newRow("numeric as set") << 4 << 50 << 50;
    QTest::newRow("user as set") << 8 << 7 << 7;
}

void TestFormatRules::maxLength()
{
    QFETCH(int, format);
    QFETCH(int, wished);
    QFETCH(int, allowed);
    QCOMPARE(ClampedMaxLength(static_cast<rsFormat>(format), wished), allowed);
}

// The target format decides the result. A counter turns non-numeric text into the min (0 or 5
// here) but keeps a number, and numeric turns it into empty text. Date and time targets replace
// unreadable text with their blank template. Text and user targets leave the text alone.
void TestFormatRules::newFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("result");
    QTest::newRow("amount") << "12,5" << 0 << 1 << 0 << "12,50";
    QTest::newRow("counter from text") << "Text1" << 0 << 7 << 0 << "0";
    QTest::newRow("counter from text, Min") << "Text1" << 0 << 7 << 5 << "5";
    QTest::newRow("counter keeps a number") << "12" << 4 << 7 << 5 << "12";
    QTest::newRow("numeric from text") << "Text1" << 0 << 4 << 0 << "";
    QTest::newRow("numeric keeps a number") << "42" << 0 << 4 << 0 << "42";
    QTest::newRow("date template") << "Text1" << 0 << 2 << 0 << "  .  .    ";
    QTest::newRow("date to short date") << "01.05.2001" << 2 << 3 << 0 << "01.05";
    // Widening a short date appends "." and the current year, and narrowing a date drops its year.
    // An all-blank short date instead becomes the blank date template, and a date kept as a date
    // is not touched even when unreadable.
    QTest::newRow("short date to date") << "01.05" << 3 << 2 << 0 << "01.05." + year();
    QTest::newRow("empty short date to date") << "  .  " << 3 << 2 << 0 << "  .  .    ";
    QTest::newRow("date stays date") << "xx" << 2 << 2 << 0 << "xx";
    QTest::newRow("short date template") << "Text1" << 0 << 3 << 0 << "  .  ";
    // "8:5" is padded to "08:05:00" for both time targets; the short-time row still expects
    // seconds. Empty text or a lone colon, even with blanks around it, gives midnight. Text
    // without a colon, such as "abc", gives the blank template.
    QTest::newRow("time normalised") << "8:5" << 0 << 5 << 0 << "08:05:00";
    QTest::newRow("time template") << "abc" << 0 << 5 << 0 << "  :  :  ";
    QTest::newRow("empty time is midnight") << "" << 0 << 5 << 0 << "00:00:00";
    QTest::newRow("lone colon is midnight") << ":" << 0 << 5 << 0 << "00:00:00";
    QTest::newRow("short time keeps seconds") << "8:5" << 0 << 6 << 0 << "08:05:00";
    QTest::newRow("short time, lone colon") << " : " << 0 << 6 << 0 << "00:00:00";
    QTest::newRow("empty short time is midnight") << "" << 0 << 6 << 0 << "00:00:00";
    QTest::newRow("short time template") << "abc" << 0 << 6 << 0 << "  :  ";
    QTest::newRow("text unchanged") << "Text1" << 2 << 0 << 0 << "Text1";
    QTest::newRow("user unchanged") << "Text1" << 1 << 8 << 0 << "Text1";
}

void TestFormatRules::newFormat()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, min);
    QFETCH(QString, result);
    // Decimals is fixed at 2 for every row, which is why "12,5" becomes "12,50".
    QCOMPARE(TextForNewFormat(text, static_cast<rsFormat>(from),
                              static_cast<rsFormat>(to), 2, min),
             result);
}

void TestFormatRules::leaving_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("result");
    QTest::newRow("amount") << 1 << " 12,5 " << 0 << 0 << "12,50";
    // Two-digit years are expanded into different centuries: "01" becomes 2001 and "99" becomes
    // 1999. Six bare digits are read as day, month and year.
    QTest::newRow("date") << 2 << "1.5.01" << 0 << 0 << "01.05.2001";
    QTest::newRow("date 6 digits") << 2 << "010599" << 0 << 0 << "01.05.1999";
    // A blank date template is emptied on leaving, but a blank short-date template is kept as it
    // is. Impossible dates such as 31 April are left exactly as typed.
    QTest::newRow("empty date template") << 2 << "  .  .    " << 0 << 0 << "";
    QTest::newRow("invalid date stays") << 2 << "31.4.2001" << 0 << 0 << "31.4.2001";
    QTest::newRow("short date") << 3 << "1.5" << 0 << 0 << "01.05";
    QTest::newRow("short date digits") << 3 << "0105" << 0 << 0 << "01.05";
    QTest::newRow("empty short date template") << 3 << "  .  " << 0 << 0 << "  .  ";
    QTest::newRow("invalid short date stays") << 3 << "31.4" << 0 << 0 << "31.4";
    QTest::newRow("numeric trimmed") << 4 << "  42 " << 0 << 0 << "42";
    // Hours above 23 and minutes above 59 are capped, so "25:70" becomes "23:59:00", or "23:59" in
    // the short format. Four digits with no colon are left unchanged, and empty text becomes
    // midnight at the format's length.
    QTest::newRow("time capped") << 5 << "25:70" << 0 << 0 << "23:59:00";
    QTest::newRow("empty time") << 5 << "" << 0 << 0 << "00:00:00";
    QTest::newRow("unreadable time stays") << 5 << "1234" << 0 << 0 << "1234";
    QTest::newRow("short time capped") << 6 << "25:70" << 0 << 0 << "23:59";
    QTest::newRow("empty short time") << 6 << "" << 0 << 0 << "00:00";
    // Fractions are cut off ("12.5" gives 12) and the value is clamped into min..max. When min
    // exceeds max, as in 10 and 5, the result is the min. "1E20" is still read as a number and
    // ends at the max of 100.
    QTest::newRow("counter fraction") << 7 << "12.5" << 0 << 32767 << "12";
    QTest::newRow("counter below Min") << 7 << "3" << 5 << 32767 << "5";
    QTest::newRow("counter above Max") << 7 << "40000" << 0 << 32767 << "32767";
    QTest::newRow("counter, Min above Max") << 7 << "7" << 10 << 5 << "10";
    QTest::newRow("counter in range") << 7 << "12" << 0 << 100 << "12";
    QTest::newRow("counter beyond 32 bits") << 7 << "1E20" << 0 << 100 << "100";
    // Text and user formats keep surrounding blanks, whereas numeric text is trimmed.
    QTest::newRow("text untouched") << 0 << " a " << 0 << 0 << " a ";
    QTest::newRow("user untouched") << 8 << " a " << 0 << 0 << " a ";
}

void TestFormatRules::leaving()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, result);
    QCOMPARE(TextOnLeaving(static_cast<rsFormat>(format), text, 2, min, max), result);
}

// For short dates the year is appended after a point when the text contains one, and directly
// after bare digits. Blanks are removed first, so "  .  " gives ".." plus the year, and text made
// only of blanks gives an empty string. A full date is only trimmed. LargestNumberOfLength(n) is n
// nines, and 0 for n = 0.
void TestFormatRules::dateToCheck()
{
    QCOMPARE(DateToCheck(rsDateShort, "  .  "), ".." + year());
    QCOMPARE(DateToCheck(rsDateShort, "1.5"), "1.5." + year());
    QCOMPARE(DateToCheck(rsDateShort, "0105"), "0105" + year());
    QCOMPARE(DateToCheck(rsDateShort, "  "), QString());
    QCOMPARE(DateToCheck(rsDate, " 1.5.01 "), QStringLiteral("1.5.01"));
    QCOMPARE(LargestNumberOfLength(0), 0);
    QCOMPARE(LargestNumberOfLength(6), 999999);
}

QTEST_GUILESS_MAIN(TestFormatRules)
#include "tst_formatrules.moc"
