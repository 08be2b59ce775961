// Reading amounts from texts and writing them: ScaleBetrag, FormatBetrag, NumText and
// ZeroPad. The number at the start of a text is tested in tests/platform.
#include "kestin/rules/amounts.h"
#include "kestin/rules/numbertext.h"

#include <QTest>

using namespace Kestin;

using OptionalUnits = std::optional<qint64>;
Q_DECLARE_METATYPE(OptionalUnits)

class TestAmounts : public QObject
{
    Q_OBJECT

private slots:
    void scaleBetrag_data();
    void scaleBetrag();
    void formatBetragOfText_data();
    void formatBetragOfText();
    void formatBetragOfUnits();
    void numText();
};

void TestAmounts::scaleBetrag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<OptionalUnits>("units");
    QTest::newRow("euro factor") << "1,95583" << 5 << OptionalUnits(195583);
    QTest::newRow("half rounds up") << "12,345" << 2 << OptionalUnits(1235);
    QTest::newRow("below half rounds down") << "12,3449" << 2 << OptionalUnits(1234);
    // Together with the row above, a half goes up towards plus infinity: -0,5 becomes 0, while
    // -1,6, being more than half away, still becomes -2.
    QTest::newRow("negative half towards zero") << "-0,5" << 0 << OptionalUnits(0);
    QTest::newRow("negative above half away") << "-1,6" << 0 << OptionalUnits(-2);
    // A point is read as the decimal separator too: 0.125 at two decimals is 12.5 units, a half,
    // which rounds up to 13.
    QTest::newRow("decimal point") << "0.125" << 2 << OptionalUnits(13);
    // A text of blanks only reads as zero, not as a failure.
    QTest::newRow("empty") << "  " << 2 << OptionalUnits(0);
    // Twelve nines times 10^5 is 99999999999900000, still below qint64's largest value of about
    // 9.22 × 10^18, and it must come out exact to the last digit.
    QTest::newRow("twelve digits, exact") << "999999999999" << 5 << OptionalUnits(99999999999900000LL);
    // 1234567,89 is ten characters, and every digit counts: 123456789 units at two decimals.
    QTest::newRow("beyond 8 characters") << "1234567,89" << 2 << OptionalUnits(123456789);
    // The exponent is read, and 10^30 times 100 is past qint64's range, so the result is an empty
    // optional.
    QTest::newRow("beyond 64 bits") << "1E30" << 2 << OptionalUnits();
}

void TestAmounts::scaleBetrag()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(OptionalUnits, units);
    QCOMPARE(ScaleBetrag(text, decimals), units);
}

void TestAmounts::formatBetragOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("12,5") << "12,5" << 2 << "12,50";
    QTest::newRow("3") << "3" << 2 << "3,00";
    QTest::newRow("0,05") << "0,05" << 2 << "0,05";
    QTest::newRow("-1,5") << "-1,5" << 2 << "-1,50";
    QTest::newRow("empty") << "" << 2 << "0,00";
    // With zero decimals the fraction is cut, so 12,7 gives 12. With two decimals, the row
    // "rounded to decimals" instead rounds 12,345 up to 12,35.
    QTest::newRow("no decimals cuts") << "12,7" << 0 << "12";
    QTest::newRow("no decimals, exact whole") << "-12,00" << 0 << "-12";
    QTest::newRow("rounded to decimals") << "12,345" << 2 << "12,35";
    // -0,004 at two decimals rounds to zero units, and zero is written without a minus.
    QTest::newRow("tiny negative becomes zero") << "-0,004" << 2 << "0,00";
    QTest::newRow("twelve characters stay exact") << "999999999,99" << 2 << "999999999,99";
    QTest::newRow("five decimals") << "1,95583" << 5 << "1,95583";
    // A text whose value does not fit in 64 bits comes back unchanged rather than formatted.
    QTest::newRow("not carried, kept") << "1E30" << 2 << "1E30";
}

void TestAmounts::formatBetragOfText()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, formatted);
    QCOMPARE(FormatBetrag(text, decimals), formatted);
}

void TestAmounts::formatBetragOfUnits()
{
    QCOMPARE(FormatBetrag(1250, 2), QStringLiteral("12,50"));
    QCOMPARE(FormatBetrag(-5, 3), QStringLiteral("-0,005"));
    QCOMPARE(FormatBetrag(7, 0), QStringLiteral("7"));
    // qint64's minimum, -9223372036854775808 units, has no positive counterpart in qint64. With
    // two decimals it must still be written in full.
    QCOMPARE(FormatBetrag(std::numeric_limits<qint64>::min(), 2),
             QStringLiteral("-92233720368547758,08"));
}

void TestAmounts::numText()
{
    // Zero is written as an empty text unless the second argument asks for the digit.
    QCOMPARE(NumText(0), QString());
    QCOMPARE(NumText(0, true), QStringLiteral("0"));
    QCOMPARE(NumText(-42), QStringLiteral("-42"));
    QCOMPARE(ZeroPad(5, 2), QStringLiteral("05"));
    QCOMPARE(ZeroPad(0, 2), QStringLiteral("00"));
    // ZeroPad pads to at least the given width but does not cut: 123 at width 2 stays 123.
    QCOMPARE(ZeroPad(123, 2), QStringLiteral("123"));
}

QTEST_GUILESS_MAIN(TestAmounts)
#include "tst_amounts.moc"
