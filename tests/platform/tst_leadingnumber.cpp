// The number at the start of a text, with and without an exponent: one table of texts
// and what each rule reads from them, and the exact decimal form callers scale.
#include "platform/leadingnumber.h"

#include <QTest>

#include <limits>

class TestLeadingNumber : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void decimalForm();
};

// Every text is listed with two expected values, one for Exponent::Read and one for
// Exponent::NotRead, and value() checks both on the same text.
void TestLeadingNumber::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("withExponent");
    QTest::addColumn<double>("withoutExponent");
    const double infinity = std::numeric_limits<double>::infinity();
    // Where the two rules agree.
    QTest::newRow("plain") << "512" << 512.0 << 512.0;
    QTest::newRow("decimal point") << "12.5" << 12.5 << 12.5;
    // Blanks, tabs and line feeds are skipped wherever they stand, so " 1\t2 .\n5 " reads as 12.5;
    // a carriage return is not skipped and ends the number, as the row "1\r2" shows.
    QTest::newRow("blanks, tabs, line feeds anywhere") << " 1\t2 .\n5 " << 12.5 << 12.5;
    QTest::newRow("comma ends the number") << "12,5" << 12.0 << 12.0;
    QTest::newRow("second point ends it") << "1.5.2" << 1.5 << 1.5;
    QTest::newRow("stops at letters") << "7 kg" << 7.0 << 7.0;
    QTest::newRow("negative") << "-3" << -3.0 << -3.0;
    QTest::newRow("fraction without whole part") << "+.5" << 0.5 << 0.5;
    // A text without a digit before the first character that cannot belong to a number gives 0,
    // not an error: a lone sign, a second sign, a bare point or letters.
    QTest::newRow("sign only") << "-" << 0.0 << 0.0;
    QTest::newRow("two signs") << "+-5" << 0.0 << 0.0;
    QTest::newRow("point only") << ".e5" << 0.0 << 0.0;
    QTest::newRow("no number") << "abc" << 0.0 << 0.0;
    QTest::newRow("empty") << "" << 0.0 << 0.0;
    // Only ASCII digits count, so Arabic-Indic digits give 0.
    QTest::newRow("other scripts' digits are no digits") << "\u0661\u0662" << 0.0 << 0.0;
    QTest::newRow("carriage return ends the number") << "1\r2" << 1.0 << 1.0;
    // The result must be the nearest double to the decimal text, compared exactly, so "0.1" must
    // give the same double as the literal 0.1.
    QTest::newRow("nearest double") << "0.1" << 0.1 << 0.1;
    // Where they differ: the exponent.
    QTest::newRow("exponent E") << "-3e2" << -300.0 << -3.0;
    QTest::newRow("exponent D") << "1D3" << 1000.0 << 1.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5 << 25.0;
    // Blanks are skipped inside the exponent too, so "1 e +2" is 1 × 10^2 = 100.
    QTest::newRow("blanks inside the exponent") << "1 e +2" << 100.0 << 1.0;
    // An exponent letter with no digits after it is ignored, and the mantissa is kept as read, 5.
    QTest::newRow("exponent without digits") << "5e" << 5.0 << 5.0;
    // An exponent past the range of double gives infinity or 0 instead of an error, and without
    // the exponent both texts read as 1.
    QTest::newRow("exponent beyond double") << "1e99999" << infinity << 1.0;
    QTest::newRow("exponent far below") << "1e-99999" << 0.0 << 1.0;
}

void TestLeadingNumber::value()
{
    QFETCH(QString, text);
    QFETCH(double, withExponent);
    QFETCH(double, withoutExponent);
    QCOMPARE(LeadingNumberValue(text, Exponent::Read), withExponent);
    QCOMPARE(LeadingNumberValue(text, Exponent::NotRead), withoutExponent);
}

void TestLeadingNumber::decimalForm()
{
    // The decimal form keeps the digits after the leading zeros, including a trailing zero, and
    // stores the value as digits × 10^exponent: "-0012.50e3" gives "1250" and exponent 1, so 1250
    // × 10 = 12500.
    const DecimalNumber number = ReadLeadingNumber(QStringLiteral("-0012.50e3"), Exponent::Read);
    QVERIFY(number.negative);
    QCOMPARE(number.digits, QStringLiteral("1250"));
    QCOMPARE(number.exponent, 1);
    // Without the exponent the same text is 12.50 = 1250 × 10^-2, so only the exponent changes, to
    // -2.
    QCOMPARE(ReadLeadingNumber(QStringLiteral("-0012.50e3"), Exponent::NotRead).exponent, -2);

    // Zero has one form, whatever its sign or exponent.
    const DecimalNumber zero = ReadLeadingNumber(QStringLiteral("-0.00e7"), Exponent::Read);
    // Zero is given with its sign cleared, no digits and exponent 0, so -0.00e7 and 0 have the
    // same form.
    QVERIFY(!zero.negative);
    QCOMPARE(zero.digits, QString());
    QCOMPARE(zero.exponent, 0);
}

QTEST_GUILESS_MAIN(TestLeadingNumber)
#include "tst_leadingnumber.moc"
