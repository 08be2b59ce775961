// The amount box and the sums it makes: adding to and subtracting from a field's value
// as amounts with decimals (an amount field) or whole numbers (every other field), real
// keys typed into the real box, cancelling, and values out of range refused with a
// message instead of overflowing.
#include "kestin/popups/eingabebox.h"
#include "tests/support/answeringdialogs.h"
#include "tests/support/modaldialogs.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

using namespace Kestin;

namespace {

// Finds the box's entry by its object name; findChild gives nullptr when no QLineEdit has that
// name.
QLineEdit *entryOf(EingabeBox *box)
{
    return box->findChild<QLineEdit *>(QStringLiteral("Eingabe"));
}

// Buttons are found by object name, such as "OK" and "Abbrechen" below.
QPushButton *buttonOf(EingabeBox *box, const char *name)
{
    return box->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Maps the data's decimals column to a kind: any negative value chooses whole numbers, and 0 or
// more chooses an amount with that many decimals.
BetragKind kindOf(int decimals)
{
    return decimals < 0 ? BetragKind::WholeNumber() : BetragKind::Amount(decimals);
}

} // namespace

class TestEingabeBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sums_data();
    void sums();
    void amountBox_data();
    void amountBox();
    void okNeedsAValue_data();
    void okNeedsAValue();
    void entryIsFormattedWhenLeft();
    void pastedTextIsFiltered();
    void busyPointerShowsAsArrowWhileAsking();
    void outOfRangeIsRefused_data();
    void outOfRangeIsRefused();

private:
    // Opens the amount box for a field holding fieldText, runs act in it, and gives the
    // field's new text.
    std::optional<QString> runBox(const QString &fieldText, int decimals, int maxLength, bool subtract,
                                  const std::function<void(EingabeBox *)> &act);

    // Collects the messages shown during one test function. It is made fresh in init, so each
    // function's count starts at zero.
    std::unique_ptr<AnsweringDialogs> m_dialogs;
    // The shown window whose widget is passed to AddBetragWithBox.
    std::unique_ptr<QWidget> m_form;
};

void TestEingabeBox::init()
{
    m_dialogs = std::make_unique<AnsweringDialogs>();
    m_form = std::make_unique<QWidget>();
    m_form->resize(300, 100);
    m_form->show();
    // Waits until the window is exposed, so that the keys and clicks sent later reach a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestEingabeBox::cleanup()
{
    m_form.reset();
    m_dialogs.reset();
}

std::optional<QString> TestEingabeBox::runBox(const QString &fieldText, int decimals, int maxLength, bool subtract,
                                              const std::function<void(EingabeBox *)> &act)
{
    // Registered first, since AddBetragWithBox returns only once the box has been closed, and act
    // is what closes it.
    whenShown<EingabeBox>(act);
    bool placed = false;
    // The last argument is called with the box to place it; placed records that this happened.
    const auto result = AddBetragWithBox(m_form.get(), fieldText, kindOf(decimals), maxLength, subtract,
                                         [&placed](QWidget *) { placed = true; });
    // QVERIFY returns from the function it sits in when it fails, so it is wrapped in a lambda
    // here; runBox itself must still return a value.
    [&] { QVERIFY(placed); }();
    return result;
}

void TestEingabeBox::sums_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("decimals"); // -1: whole numbers
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("result"); // empty: refused
    QTest::addColumn<int>("refusal");

    // Refusals are kept as ints so the column needs no extra metatype, and -1 marks a sum that
    // succeeds.
    const int none = -1;
    const int field = int(BetragRefusal::FieldValueOutOfRange);
    const int entry = int(BetragRefusal::EntryOutOfRange);
    const int sum = int(BetragRefusal::ResultOutOfRange);
    // 12,50 + 2,50 = 15,00, written with the kind's two decimals.
    QTest::newRow("amount added") << "12,50" << "2,50" << 2 << false << "15,00" << none;
    QTest::newRow("amount subtracted below zero") << "12,50" << "20,00" << 2 << true << "-7,50" << none;
    QTest::newRow("amount with a decimal point in the field") << "1.5" << "1,00" << 2 << false << "2,50" << none;
    // 1,005 + 0,0005 is 1,0055, and at three decimals the half thousandth lifts the result to
    // 1,006.
    QTest::newRow("three decimals, half a unit rounds up") << "1,005" << "0,0005" << 3 << false << "1,006" << none;
    // 12,7 + 1 comes out as 14 with no decimals, so here the fraction is rounded, not cut.
    QTest::newRow("no decimals") << "12,7" << "1" << 0 << false << "14" << none;
    QTest::newRow("amount beyond 32 bits stays exact")
        << "99999999999,99" << "0,01" << 2 << false << "100000000000,00" << none;
    // 92233720368547758,07 is qint64's largest value counted in cents, so one more cent is refused
    // as a result out of range.
    QTest::newRow("largest amount plus a cent") << "92233720368547758,07" << "0,01" << 2 << false << "" << sum;
    QTest::newRow("smallest amount minus a cent") << "-92233720368547758,07" << "0,02" << 2 << true << "" << sum;
    // The field's own value is checked, and its refusal is told apart from those of the entry and
    // the result.
    QTest::newRow("field amount beyond 64 bits") << "100000000000000000,00" << "1,00" << 2 << false << "" << field;
    QTest::newRow("entry amount beyond 64 bits") << "1,00" << "99999999999999999999" << 2 << false << "" << entry;
    // With whole numbers, a field text without a number counts as 0, so 0 + 5 = 5.
    QTest::newRow("text counts as 0") << "abc" << "5" << none << false << "5" << none;
    // A counter's maximum plays no part in the sum: 9 + 5 = 14.
    QTest::newRow("counter beyond its maximum") << "9" << "5" << none << false << "14" << none;
    // 2.5 rounds half to even, to 2, so 2 + 1 = 3. Rounding half up would have given 4.
    QTest::newRow("whole value rounds a half to even") << "2.5" << "1" << none << false << "3" << none;
    // A zero result is written as 0, not left empty.
    QTest::newRow("zero is written") << "10" << "10" << none << true << "0" << none;
    // Whole numbers are bounded by int's range, -2147483648 to 2147483647.
    QTest::newRow("largest whole number plus one") << "2147483647" << "1" << none << false << "" << sum;
    QTest::newRow("smallest whole number minus one") << "-2147483648" << "1" << none << true << "" << sum;
    QTest::newRow("field number beyond 32 bits") << "3000000000" << "1" << none << false << "" << field;
    QTest::newRow("entry number beyond 32 bits") << "1" << "3000000000" << none << false << "" << entry;
}

void TestEingabeBox::sums()
{
    QFETCH(QString, field);
    QFETCH(QString, entry);
    QFETCH(int, decimals);
    QFETCH(bool, subtract);
    QFETCH(QString, result);
    QFETCH(int, refusal);
    const auto sum = AddBetragToText(field, entry, kindOf(decimals), subtract);
    if (refusal < 0) {
        QVERIFY(std::holds_alternative<QString>(sum));
        QCOMPARE(std::get<QString>(sum), result);
    } else {
        QVERIFY(std::holds_alternative<BetragRefusal>(sum));
        QCOMPARE(int(std::get<BetragRefusal>(sum)), refusal);
    }
}

void TestEingabeBox::amountBox_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("decimals"); // -1: whole numbers
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the entry as typed
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result"); // empty: the field stays

    // In an amount box a typed point appears as a comma, so 2.5 shows as 2,5, and 12,50 + 2,5 =
    // 15,00.
    QTest::newRow("format 1 adds, \".\" shows as \",\"")
        << "12,50" << 2 << 12 << false << "2.5" << "2,5" << "enter" << "15,00";
    QTest::newRow("format 1 subtracts") << "12,50" << 2 << 12 << true << "20" << "20" << "ok" << "-7,50";
    QTest::newRow("format 4 adds whole numbers") << "41" << -1 << 0 << false << "1" << "1" << "enter" << "42";
    // The whole-number entry drops the point, the comma and the letter as they are typed, leaving
    // 15, and 10 - 15 = -5.
    QTest::newRow("format 4 takes no point, comma or letter")
        << "10" << -1 << 0 << true << "1.,5x" << "15" << "enter" << "-5";
    // The entry inherits the field's maximum length, so only 123 of the five digits get in, and 0
    // + 123 = 123.
    QTest::newRow("the entry keeps the field's maximum length")
        << "0" << -1 << 3 << false << "12345" << "123" << "enter" << "123";
    QTest::newRow("Escape cancels") << "12,50" << 2 << 12 << false << "5" << "5" << "escape" << "";
    QTest::newRow("\"Abbrechen\" cancels") << "41" << -1 << 0 << false << "5" << "5" << "cancel" << "";
    // A spontaneous close event, as the window system sends for the title bar's close box, cancels
    // like Escape.
    QTest::newRow("the close box cancels") << "41" << -1 << 0 << true << "5" << "5" << "title bar" << "";
}

void TestEingabeBox::amountBox()
{
    QFETCH(QString, field);
    QFETCH(int, decimals);
    QFETCH(int, maxLength);
    QFETCH(bool, subtract);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, how);
    QFETCH(QString, result);
    // Filled inside act while the box is still open, and compared only after runBox has returned.
    QString caption, shownThere;
    const auto newText = runBox(field, decimals, maxLength, subtract, [&](EingabeBox *box) {
        caption = box->windowTitle();
        QTest::keyClicks(entryOf(box), typed);
        shownThere = entryOf(box)->text();
        if (how == u"enter") {
            QTest::keyClick(entryOf(box), Qt::Key_Return);
        } else if (how == u"ok") {
            QTest::mouseClick(buttonOf(box, "OK"), Qt::LeftButton);
        } else if (how == u"escape") {
            QTest::keyClick(entryOf(box), Qt::Key_Escape);
        } else if (how == u"cancel") {
            QTest::mouseClick(buttonOf(box, "Abbrechen"), Qt::LeftButton);
        } else {
            QCloseEvent close;
            // Marks the event as spontaneous so the box receives it as a window-system close
            // request rather than one sent by code.
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::sendEvent(box, &close);
        }
    });
    QCOMPARE(caption, subtract ? QStringLiteral("Subtrahieren") : QStringLiteral("Addieren"));
    QCOMPARE(shownThere, shown);
    // An empty expected result means the field stays as it is, which runBox reports as
    // std::nullopt.
    QCOMPARE(newText, result.isEmpty() ? std::nullopt : std::optional<QString>(result));
    // None of these paths shows a message.
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestEingabeBox::okNeedsAValue_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    // OK needs a value that is not zero once rounded to the kind: 0,004 at two decimals is zero,
    // while 0,01 is not.
    QTest::newRow("nothing") << 2 << "" << false;
    QTest::newRow("zero amount") << 2 << "0,00" << false;
    QTest::newRow("less than a cent") << 2 << "0,004" << false;
    QTest::newRow("a cent") << 2 << "0,01" << true;
    // -0 and a blank count as zero for whole numbers, while -1 is a value.
    QTest::newRow("minus zero") << -1 << "-0" << false;
    QTest::newRow("blank") << -1 << " " << false;
    QTest::newRow("minus one") << -1 << "-1" << true;
}

void TestEingabeBox::okNeedsAValue()
{
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    // Starts at the opposite of the expected value, so an act that never runs fails the
    // comparison.
    bool enabledThere = !enabled;
    const auto newText = runBox(QStringLiteral("1"), decimals, 0, false, [&](EingabeBox *box) {
        QTest::keyClicks(entryOf(box), typed);
        enabledThere = buttonOf(box, "OK")->isEnabled();
        // Enter does nothing while OK is disabled.
        QTest::keyClick(entryOf(box), Qt::Key_Return);
        // If Enter did not close the box, Escape closes it so that runBox can return.
        if (box->isVisible())
            QTest::keyClick(entryOf(box), Qt::Key_Escape);
    });
    QCOMPARE(enabledThere, enabled);
    // Enter takes the value exactly when OK was enabled.
    QCOMPARE(newText.has_value(), enabled);
}

void TestEingabeBox::entryIsFormattedWhenLeft()
{
    QString left;
    const auto newText = runBox(QStringLiteral("1,00"), 2, 12, false, [&](EingabeBox *box) {
        QTest::keyClicks(entryOf(box), QStringLiteral("2,5"));
        // Tab moves the focus out of the entry, and leaving it formats 2,5 with the kind's two
        // decimals.
        QTest::keyClick(entryOf(box), Qt::Key_Tab);
        left = entryOf(box)->text();
        // Escape goes to the box itself, since the entry no longer has the focus.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(left, QStringLiteral("2,50"));
    QCOMPARE(newText, std::nullopt);
}

void TestEingabeBox::pastedTextIsFiltered()
{
    // The clipboard holds a letter, a point, a currency sign and a blank, which the entry must
    // sort out.
    QApplication::clipboard()->setText(QStringLiteral("1a.5 €"));
    QString pasted;
    const auto newText = runBox(QStringLiteral("0,50"), 2, 12, false, [&](EingabeBox *box) {
        QTest::keyClick(entryOf(box), Qt::Key_V, Qt::ControlModifier);
        pasted = entryOf(box)->text();
        QTest::keyClick(entryOf(box), Qt::Key_Return);
    });
    // Pasting drops the letter and the euro sign, turns the point into a comma and keeps the
    // blank. The entry still reads as 1,5, so 0,50 + 1,5 = 2,00.
    QCOMPARE(pasted, QStringLiteral("1,5 "));
    QCOMPARE(newText, QStringLiteral("2,00"));
}

void TestEingabeBox::busyPointerShowsAsArrowWhileAsking()
{
    // A wait cursor set before the box opens stands for a busy application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape whileAsking = Qt::WaitCursor;
    runBox(QStringLiteral("1"), -1, 0, false, [&](EingabeBox *box) {
        // While the box waits for input, the pointer shows as an arrow.
        whileAsking = QApplication::overrideCursor()->shape();
        QTest::keyClick(entryOf(box), Qt::Key_Escape);
    });
    // After the box has closed, the wait cursor is back.
    const Qt::CursorShape afterwards = QApplication::overrideCursor()->shape();
    QApplication::restoreOverrideCursor();
    QCOMPARE(whileAsking, Qt::ArrowCursor);
    QCOMPARE(afterwards, Qt::WaitCursor);
    // A single restore empties the override stack, so the box left exactly the one cursor that was
    // there before it.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestEingabeBox::outOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // An amount's message shows qint64's range in cents, written with two decimals.
    QTest::newRow("format 1, sum beyond the largest amount")
        << "92233720368547758,07" << 2 << false << "0,01" << "Addieren"
        << "Das Ergebnis der Addition liegt außerhalb des Zahlenbereichs von -92233720368547758,08 bis "
           "92233720368547758,07.\n\nDas Feld bleibt unverändert.";
    // For whole numbers the message shows int's range, and its first sentence names what was out
    // of range: the field here, the entry in the next row.
    QTest::newRow("format 4, field beyond 32 bits")
        << "99999999999" << -1 << true << "1" << "Subtrahieren"
        << "Der Wert im Feld liegt außerhalb des Zahlenbereichs von -2147483648 bis 2147483647.\n\n"
           "Das Feld bleibt unverändert.";
    QTest::newRow("format 4, entry beyond 32 bits")
        << "1" << -1 << false << "99999999999" << "Addieren"
        << "Die eingegebene Zahl liegt außerhalb des Zahlenbereichs von -2147483648 bis 2147483647.\n\n"
           "Das Feld bleibt unverändert.";
}

void TestEingabeBox::outOfRangeIsRefused()
{
    QFETCH(QString, field);
    QFETCH(int, decimals);
    QFETCH(bool, subtract);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const auto newText = runBox(field, decimals, 0, subtract, [&](EingabeBox *box) {
        QTest::keyClicks(entryOf(box), typed);
        QTest::keyClick(entryOf(box), Qt::Key_Return);
    });
    // A refusal leaves the field alone and shows one critical message whose title is the box's
    // caption.
    QCOMPARE(newText, std::nullopt);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogService::Message &message = m_dialogs->messages.constFirst();
    QCOMPARE(message.icon, DialogService::Icon::Critical);
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
}

QTEST_MAIN(TestEingabeBox)
#include "tst_eingabebox.moc"
