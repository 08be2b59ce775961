// The calculator's arithmetic without its window: how results show on the display,
// the euro conversion and its rounding, starting from a field's amount, and the text
// that OK hands back.
#include "kestin/rules/calculatorengine.h"

#include <QTest>

#include <limits>

using Kestin::CalculatorEngine;

// Tests the engine through press, convert, InitMain and takeResult, and the free functions
// ResultText and CalcEuro, with no window and no QApplication.
class TestCalculatorEngine : public QObject
{
    Q_OBJECT

private slots:
    void resultText_data();
    void resultText();
    void calcEuro_data();
    void calcEuro();
    void conversion_data();
    void conversion();
    void initMain_data();
    void initMain();
    void okText_data();
    void okText();
    void takenOnlyWhatAnAmountCanCarry_data();
    void takenOnlyWhatAnAmountCanCarry();
};

namespace {

// The engine after typing keys, one caption per blank-separated word.
CalculatorEngine typed(const QString &keys)
{
    // Keys are button captions, so multiplication is X; press's return value is ignored.
    CalculatorEngine engine;
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts))
        (void)engine.press(key);
    return engine;
}

} // namespace

void TestCalculatorEngine::resultText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("display");
    // The first character is a blank or a minus sign, and a zero before the decimal point is
    // dropped.
    QTest::newRow("whole number") << 20.0 << " 20";
    QTest::newRow("below one, no leading zero") << 0.5 << " .5";
    QTest::newRow("negative") << -15.0 << "-15";
    QTest::newRow("negative below one") << -0.5 << "-.5";
    QTest::newRow("zero") << 0.0 << " 0";
    // -0.0 must show a blank, not a minus.
    QTest::newRow("negative zero shows as zero") << -0.0 << " 0";
    QTest::newRow("eleven digits fit") << 99999999999.0 << " 99999999999";
    // Twelve digits would not fit, so the value switches to exponent notation with six significant
    // digits.
    QTest::newRow("twelve digits need the exponent") << 123456789012.0 << " 1.23457E+11";
    QTest::newRow("large, rounded to fit") << 123456789012345.0 << " 1.23457E+14";
    QTest::newRow("negative large") << -123456789012345.0 << "-1.23457E+14";
    // 2/3 shows as .6666666667: the last digit is rounded up, not cut off.
    QTest::newRow("thirds rounded, not cut") << 2.0 / 3.0 << " .6666666667";
    QTest::newRow("small still plain") << 0.0001 << " .0001";
    // 0.0001 is still plain, while 0.00001 switches to exponent notation.
    QTest::newRow("smaller with exponent") << 0.00001 << " 1E-05";
    QTest::newRow("huge") << 1e300 << " 1E+300";
}

void TestCalculatorEngine::resultText()
{
    QFETCH(double, value);
    QFETCH(QString, display);
    QCOMPARE(Kestin::ResultText(value), display);
    // Each expected display must also fit DisplayWidth, which is what forces the exponent rows.
    QVERIFY(display.size() <= CalculatorEngine::DisplayWidth);
}

void TestCalculatorEngine::calcEuro_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("toEuro");
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<double>("converted");
    // Amounts are whole cents and so are results: with factor 195583, 10000 becomes 5113 and 100
    // becomes 51, while the other direction turns 10000 into 19558.
    QTest::newRow("100 DM in cents") << 10000.0 << true << qint64(195583) << 5113.0;
    QTest::newRow("50 DM") << 5000.0 << true << qint64(195583) << 2556.0;
    QTest::newRow("1 DM") << 100.0 << true << qint64(195583) << 51.0;
    QTest::newRow("100 euro") << 10000.0 << false << qint64(195583) << 19558.0;
    QTest::newRow("nothing") << 0.0 << true << qint64(195583) << 0.0;
    // In the two half rows, 1 becomes 1 and -1 becomes 0, so halves go upward rather than away
    // from zero.
    QTest::newRow("half rounds up") << 1.0 << true << qint64(200000) << 1.0;
    QTest::newRow("negative half rounds up too") << -1.0 << true << qint64(200000) << 0.0;
}

void TestCalculatorEngine::calcEuro()
{
    QFETCH(double, amount);
    QFETCH(bool, toEuro);
    QFETCH(qint64, factor);
    QFETCH(double, converted);
    QCOMPARE(Kestin::CalcEuro(amount, toEuro, factor), converted);
}

void TestCalculatorEngine::conversion_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<bool>("toEuro");
    QTest::addColumn<QString>("display");
    // The display after a conversion has exactly setNachkomma decimals: 0 gives 51, 2 gives 51.13
    // and 3 gives 51.129.
    QTest::newRow("100 to euro") << "1 0 0" << 2 << qint64(195583) << true << "51.13";
    QTest::newRow("1 to euro") << "1" << 2 << qint64(195583) << true << "0.51";
    QTest::newRow("100 from euro") << "1 0 0" << 2 << qint64(195583) << false << "195.58";
    QTest::newRow("negative") << "- 1 0 0" << 2 << qint64(195583) << true << "-51.13";
    QTest::newRow("no decimals") << "1 0 0" << 0 << qint64(195583) << true << "51";
    QTest::newRow("three decimals") << "1 0 0" << 3 << qint64(195583) << true << "51.129";
    QTest::newRow("a result") << "4 0 + 6 0 =" << 2 << qint64(195583) << true << "51.13";
    QTest::newRow("too long for the display")
        << "9 9 9 9 9 9 9 9 9 9 9 9" << 2 << qint64(195583) << false << "Error";
    // A factor of 0 shows Error, yet convert still reports Done, as the test checks for every row.
    QTest::newRow("no factor") << "1 0 0" << 2 << qint64(0) << true << "Error";
}

void TestCalculatorEngine::conversion()
{
    QFETCH(QString, keys);
    QFETCH(int, decimals);
    QFETCH(qint64, factor);
    QFETCH(bool, toEuro);
    QFETCH(QString, display);
    CalculatorEngine engine = typed(keys);
    // Decimals and factor are set after the keys are typed, so they take part only in the
    // conversion.
    engine.setNachkomma(decimals);
    engine.setEuroFaktor(factor);
    QCOMPARE(engine.convert(toEuro), CalculatorEngine::Outcome::Done);
    QCOMPARE(engine.display(), display);
}

void TestCalculatorEngine::initMain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    // A comma becomes the decimal point, but a point is also taken as a decimal key, so 1.234,56
    // reads as 1.23456. Zero amounts start at "0.".
    QTest::newRow("amount with comma") << "12,50" << "12.50";
    QTest::newRow("zero") << "0" << "0.";
    QTest::newRow("empty") << "" << "0.";
    QTest::newRow("zero amount") << "0,00" << "0.";
    QTest::newRow("negative") << "-5,00" << "-5.00";
    QTest::newRow("below one") << "0,5" << "0.5";
    QTest::newRow("thousands points are decimal keys") << "1.234,56" << "1.23456";
}

void TestCalculatorEngine::initMain()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    CalculatorEngine engine;
    QCOMPARE(engine.InitMain(text), CalculatorEngine::Outcome::Done);
    QCOMPARE(engine.display(), display);
}

void TestCalculatorEngine::okText_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // The result uses a decimal comma, drops a trailing point, and shows no leading zero below
    // one. The untouched engine hands back "0".
    QTest::newRow("decimal comma") << "5 3 . 2" << "53,2";
    QTest::newRow("trailing point dropped") << "1 2 0" << "120";
    QTest::newRow("no leading zero") << "1 / 2 =" << ",5";
    QTest::newRow("negative") << "- 5 =" << "-5";
    QTest::newRow("untouched") << "" << "0";
}

void TestCalculatorEngine::okText()
{
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QCOMPARE(typed(keys).result(), result);
}

void TestCalculatorEngine::takenOnlyWhatAnAmountCanCarry_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("refused"); // the display then shows "Error"
    QTest::addColumn<QString>("taken");
    // takeResult refuses results that an amount with the given decimals cannot carry. 999999999999
    // × 999999 (about 9.99999E+17) fits without decimals but not with four. The product of the two
    // twelve-digit nines fits with no decimals at all.
    QTest::newRow("an amount") << "5 3 . 2" << 2 << false << "53,2";
    QTest::newRow("large, in exponent notation")
        << "1 2 3 4 5 6 7 8 9 0 1 2 X 1 0 =" << 2 << false << "1,23457E+12";
    QTest::newRow("beyond every amount")
        << "9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 9 9 9 9 9 9 =" << 2 << true << "";
    QTest::newRow("within one only without decimals")
        << "9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 =" << 0 << false << "9,99999E+17";
    QTest::newRow("the same with four decimals") << "9 9 9 9 9 9 9 9 9 9 9 9 X 9 9 9 9 9 9 =" << 4 << true << "";
}

void TestCalculatorEngine::takenOnlyWhatAnAmountCanCarry()
{
    QFETCH(QString, keys);
    QFETCH(int, decimals);
    QFETCH(bool, refused);
    QFETCH(QString, taken);
    CalculatorEngine engine = typed(keys);
    engine.setNachkomma(decimals);
    // The decimals must be set before takeResult, since they decide whether the result is refused.
    const std::optional<QString> result = engine.takeResult();
    QCOMPARE(!result.has_value(), refused);
    if (refused)
        QCOMPARE(engine.display(), QStringLiteral("Error"));
    else
        QCOMPARE(*result, taken);
}

// QTEST_APPLESS_MAIN is enough because the engine creates no widgets.
QTEST_APPLESS_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"
