// The pop-up calculator as a user drives it: real keys and clicks on a shown window,
// the results OK hands back, and every other way out handing back nothing.
#include "kestin/popups/calculator.h"
#include "tests/kestin/popups/popuptesting.h"
#include "tests/support/answeringdialogs.h"

#include <QLabel>

using Kestin::Calculator;

// Each test drives a shown Calculator with real key and mouse events. keySequences shows the
// window directly. The other tests go through ShowTaschenrechner's modal loop and arrange their
// actions with whenShown before the call opens the window.
class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void keySequences_data();
    void keySequences();
    void startsOnTheFieldsAmount();
    void okHandsBackTheResult_data();
    void okHandsBackTheResult();
    void everyOtherWayOutHandsBackNothing_data();
    void everyOtherWayOutHandsBackNothing();
    void conversionNeedsAFactor();
};

namespace {

// The display is the QLabel with object name Display; its text is what the tests compare.
QString displayOf(const QWidget *calculator)
{
    return calculator->findChild<QLabel *>(QStringLiteral("Display"))->text();
}

} // namespace

void TestCalculator::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("messages");
    // Operators apply left to right with no precedence: 2 + 3 × 4 gives 20, not 14. A result shows
    // with a leading blank where a minus would go. A number still being typed ends in a point, as
    // in "5." and "0.".
    QTest::newRow("left to right") << "2 + 3 [X] 4 =" << " 20" << 0;
    QTest::newRow("minus sign of the second operand") << "5 * - 3 Enter" << "-15" << 0;
    QTest::newRow("leading minus sign") << "- 5 =" << "-5." << 0;
    QTest::newRow("leading zeros") << "0 0 0" << "0." << 0;
    QTest::newRow("decimals after zero") << "0 . 0 5" << "0.05" << 0;
    QTest::newRow("comma is the decimal key") << "1 , 5 + 1 =" << " 2.5" << 0;
    QTest::newRow("repeated equals") << "2 + 3 = = Enter" << " 5" << 0;
    // Dividing by zero shows one warning and leaves the dividend 7 on the display. The messages
    // column is 1 only for these two rows.
    QTest::newRow("divided by zero point zero") << "7 / 0 . 0 =" << " 7" << 1;
    QTest::newRow("divided by zero") << "7 / 0 =" << " 7" << 1;
    QTest::newRow("plus zero") << "7 + 0 =" << " 7" << 0;
    QTest::newRow("percent") << "5 0 + 1 0 [%] =" << " 5" << 0;
    QTest::newRow("percent typed") << "2 0 0 * 5 % Enter" << " 10" << 0;
    // Entry stops at twelve digits; the thirteenth key is ignored.
    QTest::newRow("thirteenth digit refused") << "1 2 3 4 5 6 7 8 9 0 1 2 3" << "123456789012." << 0;
    QTest::newRow("large result fits the display")
        << "9 9 9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 9 9 =" << " 1E+24" << 0;
    QTest::newRow("backspace a decimal") << "5 3 . 2 Back" << "53." << 0;
    QTest::newRow("backspace a digit") << "5 3 Back" << "5." << 0;
    QTest::newRow("backspace to zero") << "5 Back 7" << "7." << 0;
    QTest::newRow("clear") << "5 + 3 [C] 2 =" << "2." << 0;
    QTest::newRow("clear entry") << "5 + 3 [CE] 2 =" << " 7" << 0;
    // Converted amounts show two decimals: 100 to euro shows 51.13, and converting that back gives
    // 100.00. A converted amount also serves as the next operand, so 51.13 + 1 = 52.13.
    QTest::newRow("to euro") << "1 0 0 [€uro]" << "51.13" << 0;
    QTest::newRow("from euro") << "1 0 0 [&DM]" << "195.58" << 0;
    QTest::newRow("there and back") << "1 0 0 [€uro] [&DM]" << "100.00" << 0;
    QTest::newRow("converted amount goes on") << "1 0 0 [€uro] + 1 =" << " 52.13" << 0;
    QTest::newRow("conversion beyond the display")
        << "9 9 9 9 9 9 9 9 9 9 9 9 [&DM]" << "Error" << 0;
    QTest::newRow("a new number after an error") << "9 9 9 9 9 9 9 9 9 9 9 9 [&DM] 4" << "4." << 0;
    // A letter, F1 and ";" have no calculator meaning and change nothing, so 5 then 3 gives 53.
    QTest::newRow("other keys ignored") << "5 a F1 ; 3" << "53." << 0;
}

void TestCalculator::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(int, messages);
    // Records the messages the calculator shows, so the checks below can compare them or require
    // that there were none.
    AnsweringDialogs dialogs;
    Calculator calculator;
    calculator.show();
    // Made active so that typeKeys, which sends to the focus widget, reaches the calculator.
    QApplication::setActiveWindow(&calculator);
    QVERIFY(QTest::qWaitForWindowActive(&calculator));
    typeKeys(&calculator, keys);
    QCOMPARE(displayOf(&calculator), display);
    if (messages > 0)
        COMPARE_SHOWN_MESSAGE(dialogs, DialogService::Icon::Warning, QStringLiteral("Taschenrechner"),
                              QStringLiteral("Kann nicht durch Null teilen!"));
    else
        QVERIFY(dialogs.messages.isEmpty());
    // Neither a division by zero nor any sequence here closes the window.
    QVERIFY(calculator.isVisible());
}

void TestCalculator::startsOnTheFieldsAmount()
{
    HostForm form;
    QString display;
    QString caption;
    // Arranged before ShowTaschenrechner, because that call only returns once its window has
    // closed.
    whenShown<Calculator>([&](Calculator *calculator) {
        display = displayOf(calculator);
        for (QPushButton *button : calculator->findChildren<QPushButton *>()) {
            // The conversion button's caption is "&" plus the currency, here "&ATS". OK also
            // starts with "&" and is skipped.
            if (button->text().startsWith(u'&') && button->text() != QStringLiteral("&OK"))
                caption = button->text();
        }
    });
    // OK is never pressed, so the call returns an empty string. The field's amount 12,50 starts
    // the display as 12.50.
    QCOMPARE(Kestin::ShowTaschenrechner(form.field, QStringLiteral("12,50"), QStringLiteral("ATS"), 2,
                                        QStringLiteral("13,7603")),
             QString());
    QCOMPARE(display, QStringLiteral("12.50"));
    QCOMPARE(caption, QStringLiteral("&ATS"));

    whenShown<Calculator>([&](Calculator *calculator) { display = displayOf(calculator); });
    (void)Kestin::ShowTaschenrechner(form.field, QString(), QStringLiteral("DM"), 2, QStringLiteral("1,95583"));
    // An empty field text starts the display at "0.".
    QCOMPARE(display, QStringLiteral("0."));
}

void TestCalculator::okHandsBackTheResult_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // OK hands back a decimal comma, drops a trailing point and shows no leading zero below one.
    // An untouched start comes back exactly as given ("12,50"), and an Error display hands back an
    // empty string.
    QTest::newRow("typed amount") << "" << "5 3 . 2" << "53,2";
    QTest::newRow("whole result") << "" << "1 0 0 + 2 0 Enter" << "120";
    QTest::newRow("below one") << "" << "1 / 2 Enter" << ",5";
    QTest::newRow("from the field's amount") << "12,50" << "+ 1 Enter" << "13,5";
    QTest::newRow("converted") << "100,00" << "[€uro]" << "51,13";
    QTest::newRow("untouched") << "12,50" << "" << "12,50";
    QTest::newRow("after an error nothing") << "" << "9 9 9 9 9 9 9 9 9 9 9 9 [&DM]" << "";
}

void TestCalculator::okHandsBackTheResult()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    HostForm form;
    whenShown<Calculator>([&](Calculator *calculator) {
        typeKeys(calculator, keys);
        // OK by its mnemonic, as a keyboard user takes the result; the button shows
        // itself pressed for a moment before it acts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // QTRY_VERIFY waits because OK shows itself pressed before the window closes.
        QTRY_VERIFY(!calculator->isVisible());
    });
    QCOMPARE(Kestin::ShowTaschenrechner(form.field, start, QStringLiteral("DM"), 2, QStringLiteral("1,95583")),
             result);
}

void TestCalculator::everyOtherWayOutHandsBackNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    // Both ways out are taken after typing 4 2, so nothing typed may leak into the result.
    QTest::newRow("Escape") << false;
    QTest::newRow("close box") << true;
}

void TestCalculator::everyOtherWayOutHandsBackNothing()
{
    QFETCH(bool, closeBox);
    HostForm form;
    bool closed = false;
    whenShown<Calculator>([&](Calculator *calculator) {
        typeKeys(calculator, QStringLiteral("4 2"));
        if (closeBox)
            calculator->close();
        else
            typeKeys(calculator, QStringLiteral("Esc"));
        // Recorded inside the action, while the window still exists.
        closed = !calculator->isVisible();
    });
    QCOMPARE(Kestin::ShowTaschenrechner(form.field, QStringLiteral("1,00"), QStringLiteral("DM"), 2,
                                        QStringLiteral("1,95583")),
             QString());
    QVERIFY(closed);
    // The host field keeps its empty text; only the return value would carry a result.
    QCOMPARE(form.field->text(), QString());
}

void TestCalculator::conversionNeedsAFactor()
{
    HostForm form;
    QList<bool> enabled;
    whenShown<Calculator>([&](Calculator *calculator) {
        for (QPushButton *button : calculator->findChildren<QPushButton *>()) {
            // "€uro" has no mnemonic, while the other conversion button is "&" plus the currency.
            if (button->text() == QStringLiteral("€uro") || button->text() == QStringLiteral("&DM"))
                enabled << button->isEnabled();
        }
    });
    (void)Kestin::ShowTaschenrechner(form.field, QString(), QStringLiteral("DM"), 2, QStringLiteral("kein Faktor"));
    // A factor text that is not a number disables both conversion buttons. Comparing two entries
    // also checks that both buttons were found.
    QCOMPARE(enabled, QList<bool>({false, false}));
}

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
