// What a screen reader learns of the input control and its pop-ups, read through Qt's
// accessibility as AT-SPI reads it: the control as an editable text named by its label,
// its button named by what it opens, the calendar's painted days as cells with their
// dates, and the calculator's keys as buttons with their captions.
#include "kestin/control/rotextbox.h"
#include "kestin/popups/calculator.h"
#include "kestin/popups/calender.h"
#include "kestin/popups/daygrid.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Kestin;

namespace {

// Returns the interface Qt's accessibility layer builds for the object, or null if it has none.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldIsANamedEditableText_data();
    void fieldIsANamedEditableText();
    void accessibleNameComesFirst();
    void buttonPressOpensThePopUp();
    void calendarDaysAreCellsWithTheirDates();
    void calculatorKeysAreButtonsWithTheirCaptions();
};

void TestAccessibility::initTestCase()
{
    // What a screen reader connected to the application would switch on.
    QAccessible::setActive(true);
}

// Each format shows a different button, named by the pop-up it opens. The counter's button is a
// spin box, and rsTime gets no button even though showing one is switched on.
void TestAccessibility::fieldIsANamedEditableText_data()
{
    QTest::addColumn<rsFormat>("format");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QAccessible::Role>("buttonRole");
    QTest::newRow("text") << rsText << QStringLiteral("Floskeln") << QAccessible::Button;
    QTest::newRow("amount") << rsCurrency << QStringLiteral("Rechner") << QAccessible::Button;
    QTest::newRow("date") << rsDate << QStringLiteral("Kalender") << QAccessible::Button;
    QTest::newRow("counter") << rsCounter << QStringLiteral("Zähler") << QAccessible::SpinBox;
    QTest::newRow("time, no button") << rsTime << QString() << QAccessible::NoRole;
}

void TestAccessibility::fieldIsANamedEditableText()
{
    QFETCH(rsFormat, format);
    QFETCH(QString, buttonName);
    QFETCH(QAccessible::Role, buttonRole);
    QWidget form;
    // The & marks the label's mnemonic. The name read out is "Betrag:" without it, taken from the
    // label whose buddy the field is.
    auto *label = new QLabel(QStringLiteral("&Betrag:"), &form);
    auto *box = new roTextBox(&form);
    label->setBuddy(box);
    box->setFormat(format);
    box->setShowButton(true);
    // Sets some text, so the text interface has characters to compare.
    box->setText(QStringLiteral("12"));
    box->setGeometry(10, 30, 200, 23);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QAccessibleInterface *field = accessible(box);
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Betrag:"));
    QVERIFY(field->state().editable);
    QAccessibleTextInterface *text = field->textInterface();
    QVERIFY(text);
    // The whole text, read through the text interface, must equal the control's Text().
    QCOMPARE(text->text(0, text->characterCount()), box->Text());
    QVERIFY(field->editableTextInterface());

    // An empty name marks the format without a button; such a field has no children.
    if (buttonName.isEmpty()) {
        QCOMPARE(field->childCount(), 0);
        return;
    }
    QCOMPARE(field->childCount(), 1);
    QAccessibleInterface *button = field->child(0);
    QCOMPARE(button->role(), buttonRole);
    QCOMPARE(button->text(QAccessible::Name), buttonName);
    // The button must be found again at index 0, so the parent-to-child and child-to-parent links
    // agree.
    QCOMPARE(field->indexOfChild(button), 0);
}

void TestAccessibility::accessibleNameComesFirst()
{
    QWidget form;
    auto *label = new QLabel(QStringLiteral("Betrag:"), &form);
    auto *box = new roTextBox(&form);
    label->setBuddy(box);
    // An accessible name set on the field wins over the label's text.
    box->setAccessibleName(QStringLiteral("Rechnungsbetrag"));
    QCOMPARE(accessible(box)->text(QAccessible::Name), QStringLiteral("Rechnungsbetrag"));
}

// A screen reader presses the button through its action, as a click would.
void TestAccessibility::buttonPressOpensThePopUp()
{
    QWidget form;
    auto *box = new roTextBox(&form);
    box->setFormat(rsCurrency);
    box->setShowButton(true);
    box->setGeometry(10, 10, 200, 23);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The button is the field's only child, and press is its only action.
    QAccessibleActionInterface *press = accessible(box)->child(0)->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    bool opened = false;
    // The pop-up runs modally, so doAction does not return until it closes. The zero timer fires
    // inside that modal loop, checks that the modal window is the calculator, and closes it so
    // doAction can return.
    QTimer::singleShot(0, &form, [&opened] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        opened = qobject_cast<Calculator *>(QApplication::activeModalWidget()) != nullptr;
        QApplication::activeModalWidget()->close();
    });
    press->doAction(QAccessibleActionInterface::pressAction());
    // opened can be true here only if the calculator opened inside doAction and was found there.
    QVERIFY(opened);
}

void TestAccessibility::calendarDaysAreCellsWithTheirDates()
{
    Calender calender;
    calender.InitMain(QStringLiteral("05.03.2001"));
    calender.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calender));
    auto *grid = calender.findChild<DayGrid *>();
    QVERIFY(grid);
    QAccessibleInterface *table = accessible(grid);
    QCOMPARE(table->role(), QAccessible::Table);
    // Only the month's 31 days are children; the empty cells around them are not.
    QCOMPARE(table->childCount(), 31); // March
    // Children count from 0 with the 1st at 0, so child 4 is the 5th. It is selected because the
    // calendar opened on that day.
    QAccessibleInterface *fifth = table->child(4);
    QCOMPARE(fifth->role(), QAccessible::Cell);
    QCOMPARE(fifth->text(QAccessible::Name), QStringLiteral("Montag, den 5. März 2001"));
    QVERIFY(fifth->state().selected);
    QVERIFY(!table->child(5)->state().selected);
    QCOMPARE(table->indexOfChild(fifth), 4);
    QCOMPARE(fifth->parent(), table);
    const QRect cell = fifth->rect();
    // rect() and childAt both use screen coordinates, so the cell's centre must lead back to the
    // same cell.
    QCOMPARE(table->childAt(cell.center().x(), cell.center().y()), fifth);
}

void TestAccessibility::calculatorKeysAreButtonsWithTheirCaptions()
{
    Calculator calculator;
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    const QList<QPushButton *> keys = calculator.findChildren<QPushButton *>();
    // More than 16 push buttons are expected. Each must carry a name, and the failure message
    // gives the caption of any button without one.
    QVERIFY(keys.size() > 16);
    QStringList names;
    for (QPushButton *key : keys) {
        QAccessibleInterface *button = accessible(key);
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY2(!button->text(QAccessible::Name).isEmpty(), qPrintable(key->text()));
        names << button->text(QAccessible::Name);
    }
    // Each of these captions must turn up among the buttons' names.
    for (const char *caption : {"7", "+", "=", "CE", "OK"})
        QVERIFY2(names.contains(QLatin1String(caption)), caption);
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
