// Whole-number rounding: halves go to the even neighbour, and a result that does not
// fit its width is refused.
#include "platform/rounding.h"

#include <QTest>

class TestRounding : public QObject
{
    Q_OBJECT

private slots:
    void halvesToEven_data();
    void halvesToEven();
    void width();
};

void TestRounding::halvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Exact halves go to the even neighbour in both signs: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2
    // and 0.5 gives 0.
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    // Anything off the half rounds to the nearest whole number: 2.4999 gives 2 and 2.5001 gives 3.
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("2.5001") << 2.5001 << 3.0;
    QTest::newRow("-0.4") << -0.4 << 0.0;
}

void TestRounding::halvesToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void TestRounding::width()
{
    // roundHalfEvenTo rounds first and checks the width after: 32767.5 rounds to 32768, one past
    // qint16, so the result is nullopt, while -32768.5 rounds to the even -32768, which fits.
    QCOMPARE(roundHalfEvenTo<qint16>(32767.4), std::optional<qint16>(32767));
    QCOMPARE(roundHalfEvenTo<qint16>(32767.5), std::nullopt);
    QCOMPARE(roundHalfEvenTo<qint16>(-32768.5), std::optional<qint16>(-32768));
    // NaN has no whole value, so it gives nullopt at any width.
    QCOMPARE(roundHalfEvenTo<qint32>(std::nan("")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_rounding.moc"
