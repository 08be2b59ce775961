// The pop-up calendar as a user drives it: arrow keys moving the selected day across
// months and years, the month list and the year field, a click on a day, the day tips,
// and Escape and the close box handing back nothing.
#include "kestin/popups/calender.h"
#include "kestin/popups/daygrid.h"
#include "kestin/rules/datetimetext.h"
#include "tests/kestin/popups/popuptesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QSpinBox>
#include <QToolTip>

using Kestin::Calender;
using Kestin::DayGrid;
using Kestin::TodayText;

// Each slot with a _data partner runs once per row that partner adds, and the slots run in the
// order they are declared.
class TestCalender : public QObject
{
    Q_OBJECT

private slots:
    void arrowKeys_data();
    void arrowKeys();
    void opensOnTheFieldsDate_data();
    void opensOnTheFieldsDate();
    void monthChosenWithTheKeyboard();
    void monthChosenWithTheMouse();
    void yearField_data();
    void yearField();
    void clickOnADay();
    void dayTips();
    void cancelHandsBackNothing_data();
    void cancelHandsBackNothing();
};

namespace {

// Looks the day grid up by its object name "Picture1"; findChild gives null if no child carries
// that name.
DayGrid *gridOf(const QWidget *calender)
{
    return calender->findChild<DayGrid *>(QStringLiteral("Picture1"));
}

} // namespace

void TestCalender::arrowKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("monthShown");
    QTest::addColumn<int>("yearShown");
    // Traced from Monday 5 March 2001: Right, Right reach the 7th, Down the 14th, Left the 13th
    // and Up the 6th. The last Up crosses a week back into February, to the 27th, so the month
    // list must follow the selection.
    QTest::newRow("about the month") << "05.03.2001" << "Right Right Down Left Up Up" << "27.02.2001" << "Februar" << 2001;
    // 1 January 2001 is a Monday, so the 8th sits right below it and Up lands on the 1st without
    // leaving the month.
    QTest::newRow("up from the second row") << "08.01.2001" << "Up" << "01.01.2001" << "Januar" << 2001;
    QTest::newRow("into the next month") << "31.01.2001" << "Right" << "01.02.2001" << "Februar" << 2001;
    QTest::newRow("into the previous month") << "01.03.2001" << "Left" << "28.02.2001" << "Februar" << 2001;
    QTest::newRow("into the next year") << "31.12.2001" << "Right" << "01.01.2002" << "Januar" << 2002;
    QTest::newRow("a week into the previous year") << "03.01.2000" << "Up" << "27.12.1999" << "Dezember" << 1999;
    QTest::newRow("onto the leap day") << "28.02.2024" << "Right" << "29.02.2024" << "Februar" << 2024;
    QTest::newRow("past the leap day") << "29.02.2024" << "Right" << "01.03.2024" << "März" << 2024;
    QTest::newRow("a week past the leap day") << "22.02.2024" << "Down Down" << "07.03.2024" << "März" << 2024;
    QTest::newRow("no leap day") << "28.02.2023" << "Right" << "01.03.2023" << "März" << 2023;
    // 31.12.2099 is the last day offered; Right and Down would both leave it, so the selection
    // stays put.
    QTest::newRow("last day offered") << "31.12.2099" << "Right Down" << "31.12.2099" << "Dezember" << 2099;
}

void TestCalender::arrowKeys()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, date);
    QFETCH(QString, monthShown);
    QFETCH(int, yearShown);
    HostForm form;
    QString month;
    int year = 0;
    // The lambda runs while the calendar is open. Month and year are copied out so they can be
    // compared after ShowKalender has returned, and the closing Enter accepts the selected date.
    whenShown<Calender>([&](Calender *calender) {
        // The days must hold the focus on opening, or the arrow keys would reach the month list or
        // the year field instead.
        QCOMPARE(QApplication::focusWidget(), gridOf(calender));
        typeKeys(calender, keys);
        month = calender->findChild<QComboBox *>()->currentText();
        year = calender->findChild<QSpinBox *>()->value();
        typeKeys(calender, QStringLiteral("Enter"));
    });
    // ShowKalender returns only once the calendar has closed, and gives the chosen date as
    // dd.MM.yyyy text.
    QCOMPARE(Kestin::ShowKalender(form.field, start), date);
    QCOMPARE(month, monthShown);
    QCOMPARE(year, yearShown);
}

void TestCalender::opensOnTheFieldsDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");
    QTest::newRow("a date") << "24.12.2024" << "24.12.2024";
    // The two-digit year 99 is read as 1999.
    QTest::newRow("a short date") << "1.1.99" << "01.01.1999";
    QTest::newRow("empty field") << "" << TodayText();
    // Text that names no real day, such as a 32nd, opens on today, as an empty field does.
    QTest::newRow("no date") << "32.01.2001" << TodayText();
}

void TestCalender::opensOnTheFieldsDate()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    HostForm form;
    // Enter at once accepts the day the calendar opened on, so the result shows where it started.
    whenShown<Calender>([](Calender *calender) { typeKeys(calender, QStringLiteral("Enter")); });
    QCOMPARE(Kestin::ShowKalender(form.field, text), date);
}

void TestCalender::monthChosenWithTheKeyboard()
{
    HostForm form;
    whenShown<Calender>([](Calender *calender) {
        auto *monthList = calender->findChild<QComboBox *>();
        // With the list focused, Down steps to the next month instead of moving a week through the
        // days.
        monthList->setFocus(Qt::TabFocusReason);
        typeKeys(calender, QStringLiteral("Down"));
        // The day stays within the shorter month, and the focus stays in the list.
        QCOMPARE(monthList->currentText(), QStringLiteral("Februar"));
        QCOMPARE(QApplication::focusWidget(), monthList);
        typeKeys(calender, QStringLiteral("Enter"));
    });
    // 2001 is not a leap year, so the 31st of January becomes the 28th of February.
    QCOMPARE(Kestin::ShowKalender(form.field, QStringLiteral("31.01.2001")), QStringLiteral("28.02.2001"));
}

void TestCalender::monthChosenWithTheMouse()
{
    HostForm form;
    whenShown<Calender>([](Calender *calender) {
        auto *monthList = calender->findChild<QComboBox *>();
        monthList->showPopup();
        QAbstractItemView *view = monthList->view();
        // The list's pop-up opens and closes asynchronously, so both visibility checks wait with
        // QTRY.
        QTRY_VERIFY(view->isVisible());
        // Rows count from 0, so row 3 of the list's model is the fourth month, April.
        const QPoint april = view->visualRect(view->model()->index(3, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, april);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(monthList->currentText(), QStringLiteral("April"));
        // Chosen with the mouse, the days take the focus, so the arrow keys act on them.
        QCOMPARE(QApplication::focusWidget(), gridOf(calender));
        typeKeys(calender, QStringLiteral("Right Enter"));
    });
    // The 15th is kept through the month change, and Right then moves it to the 16th of April.
    QCOMPARE(Kestin::ShowKalender(form.field, QStringLiteral("15.01.2001")), QStringLiteral("16.04.2001"));
}

void TestCalender::yearField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("date");
    // 2004, like 2000, is a leap year, so the 29th of February survives.
    QTest::newRow("a year") << "2004" << "29.02.2004";
    // The spin box refuses the letters and keeps the digits, 2004.
    QTest::newRow("letters refused") << "2x0y04" << "29.02.2004";
    // The year is held to 1799 through 2099. Neither year has a 29th of February, so the day drops
    // to the 28th.
    QTest::newRow("before the first year") << "1650" << "28.02.1799";
    QTest::newRow("after the last year") << "2150" << "28.02.2099";
}

void TestCalender::yearField()
{
    QFETCH(QString, typed);
    QFETCH(QString, date);
    HostForm form;
    whenShown<Calender>([&](Calender *calender) {
        auto *yearField = calender->findChild<QSpinBox *>();
        yearField->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the whole year first, so the typed text replaces 2000 instead of being
        // inserted into it.
        QTest::keyClick(yearField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(yearField, typed);
        // Enter goes to the calendar as a whole, which must take over the typed year before
        // closing.
        typeKeys(calender, QStringLiteral("Enter"));
    });
    QCOMPARE(Kestin::ShowKalender(form.field, QStringLiteral("29.02.2000")), date);
}

void TestCalender::clickOnADay()
{
    HostForm form;
    whenShown<Calender>([](Calender *calender) {
        // 1 March 2001 was a Thursday, so the 5th is the Monday of the second row.
        QTest::mouseClick(gridOf(calender), Qt::LeftButton, {}, gridOf(calender)->cellRect(7).center());
        // A click picks the day and closes the calendar at once, without Enter.
        QVERIFY(!calender->isVisible());
    });
    // The clicked 5th replaces the 20th the calendar opened on.
    QCOMPARE(Kestin::ShowKalender(form.field, QStringLiteral("20.03.2001")), QStringLiteral("05.03.2001"));
}

void TestCalender::dayTips()
{
    // Built directly rather than through ShowKalender, so no modal loop runs and the test keeps
    // control.
    Calender calender;
    calender.InitMain(QStringLiteral("20.03.2001"));
    calender.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calender));
    DayGrid *grid = gridOf(&calender);
    const auto askForTip = [grid](int cell) {
        const QPoint at = grid->cellRect(cell).center();
        // A ToolTip help event at the cell's centre is what the platform sends when the mouse
        // rests there.
        QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &help);
    };
    askForTip(7);
    // The tip appears asynchronously, hence the waiting check.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Montag, den 5. März 2001"));
    // A cell before the 1st has no tip.
    askForTip(1);
    // March 2001 begins on a Thursday at cell 3, so cell 1 is empty. Asking there must take down
    // the tip for the 5th that is still showing.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestCalender::cancelHandsBackNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Escape") << false;
    QTest::newRow("close box") << true;
}

void TestCalender::cancelHandsBackNothing()
{
    QFETCH(bool, closeBox);
    HostForm form;
    bool closed = false;
    whenShown<Calender>([&](Calender *calender) {
        // Right first moves the selection to the 6th. The empty result then proves a changed
        // choice is thrown away, not merely that nothing was chosen.
        typeKeys(calender, QStringLiteral("Right"));
        // close() stands for the close box; both ways must hide the calendar.
        if (closeBox)
            calender->close();
        else
            typeKeys(calender, QStringLiteral("Esc"));
        // Recorded inside the lambda, while the calendar object still exists.
        closed = !calender->isVisible();
    });
    // An empty string is the result of cancelling, whatever day was selected.
    QCOMPARE(Kestin::ShowKalender(form.field, QStringLiteral("05.03.2001")), QString());
    QVERIFY(closed);
}

// QTEST_MAIN builds the QApplication that these widget tests need.
QTEST_MAIN(TestCalender)
#include "tst_calender.moc"
