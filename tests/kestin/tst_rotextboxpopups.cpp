// roTextBox's button, pop-ups and shortcut keys on a real form, driven by real keys and
// mouse events, with the pop-ups answered by keys typed into them: F10 in every format
// with its pop-up on and off, the button pressed, dragged off and back and released,
// the spin button's halves and limits, Ctrl with the keypad's plus and minus, a
// double-click, what each pop-up gives back, where it opens, and the button pictures.
#include "kestin/control/buttonpictures.h"
#include "kestin/control/fieldbutton.h"
#include "kestin/control/rotextbox.h"
#include "kestin/control/textbase.h"
#include "kestin/rules/datetimetext.h"
#include "tests/kestin/popups/popuptesting.h"
#include "tests/kestin/rotextboxform.h"
#include "tests/support/answeringdialogs.h"
#include "tests/support/files.h"
#include "tests/support/modaldialogs.h"

#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

using namespace Kestin;

namespace {

// What a test saw of the pop-up it answered.
struct SeenPopUp
{
    // The pop-up's class name with its namespace, as the row data spells it; it stays empty when
    // no pop-up showed, which is how the tests tell that none opened.
    QString className;
    // Top-left corner of the pop-up's frame, in screen coordinates, compared with
    // form.besideField().
    QPoint position;
};

// Once the next pop-up window shows, notes it and types keys into it, which close it. (A
// button's mnemonic shows the button pressed for a moment before it acts.)
void answerPopUp(SeenPopUp &seen, const QString &keys)
{
    // The handler holds seen by reference, so the caller's SeenPopUp must still exist when the
    // pop-up shows; keys is captured by value.
    whenShown<QDialog>([&seen, keys](QDialog *popup) {
        // frameGeometry includes the window frame, so the position is the pop-up's outer corner.
        seen = {QString::fromLatin1(popup->metaObject()->className()), popup->frameGeometry().topLeft()};
        typeKeys(popup, keys);
        // A failed check here only leaves the handler, and the test still fails. It polls until
        // the typed keys have closed the pop-up, so the caller sees the result only after that.
        QTRY_VERIFY(!popup->isVisible());
    });
}

// Moves the mouse over widget to position, with no button held, as the window system
// reports it: coming from the window's corner, since a move to where the pointer is
// already is no move.
void hover(QWidget *widget, QPoint position)
{
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseMove(window, QPoint(0, 0));
    // QTest::mouseMove on a QWindow takes window coordinates, so the widget-local position is
    // mapped to the top-level widget first.
    QTest::mouseMove(window, widget->mapTo(widget->window(), position));
}

// The pop-up menu open now, once it shows; null when none does.
QMenu *openMenu()
{
    QMenu *menu = nullptr;
    // qWaitFor keeps handling events while it polls. The assignment inside the condition stores
    // the menu and tests it in one step.
    const bool shown =
        QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
    // If no menu is active before qWaitFor gives up, the caller gets null even though the lambda
    // may have set menu.
    return shown ? menu : nullptr;
}

} // namespace

// Each test builds its own RoTextBoxForm and drives the field with real key and mouse events.
// Pop-ups are answered through answerPopUp or whenShown, which must be armed before the event that
// opens them.
class TestRoTextBoxPopUps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f10OpensThePopUpOfTheFormat_data();
    void f10OpensThePopUpOfTheFormat();
    void cancelledPopUpChangesNothing_data();
    void cancelledPopUpChangesNothing();
    void buttonPressLeaveReturnRelease_data();
    void buttonPressLeaveReturnRelease();
    void ownPicturesPressed();
    void buttonKeepsTheSelection();
    void buttonToolTip();
    void spinButton_data();
    void spinButton();
    void amountKeys_data();
    void amountKeys();
    void doubleClick_data();
    void doubleClick();
    void showMethodsLeaveTheField();
    void buttonPictures_data();
    void buttonPictures();

private:
    // A phrase file of three phrases, which the list shows in this order.
    QString phraseFile() const;
    // Sets the field up in format with its pop-up switched on or off.
    void setUp(RoTextBoxForm &form, int format, bool popUpOn, const QString &text) const;

    // A fresh temporary folder for each test function, made in init and dropped in cleanup, so a
    // phrase file that one test writes never reaches the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives for exactly one test function; cleanup resets it before the folder.
    std::unique_ptr<AnsweringDialogs> m_dialogs;
};

void TestRoTextBoxPopUps::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Three phrase lines ending in CRLF. The doubleClick rows overwrite this file with their own
    // content.
    QVERIFY(writeFile(phraseFile(), "Gr\xC3\xBC\xC3\x9F" "e\r\nBitte & Danke\r\nzum Schluss\r\n"));
    m_dialogs = std::make_unique<AnsweringDialogs>();
}

void TestRoTextBoxPopUps::cleanup()
{
    // The dialogs object goes first, and only then is the temporary folder removed.
    m_dialogs.reset();
    m_dir.reset();
}

QString TestRoTextBoxPopUps::phraseFile() const
{
    // The file sits in this test's temporary folder; setUp and the Show* methods both point the
    // field at it.
    return m_dir->filePath(QStringLiteral("floskeln.set"));
}

void TestRoTextBoxPopUps::setUp(RoTextBoxForm &form, int format, bool popUpOn, const QString &text) const
{
    // The data rows give the format as a plain int, so it is cast back to rsFormat here.
    form.box->setFormat(static_cast<rsFormat>(format));
    // Counter fields get a limit of 6 and currency fields 12; every other format gets 0.
    form.box->setMaxLength(format == rsCounter ? 6 : format == rsCurrency ? 12 : 0);
    form.box->setFloskelFile(phraseFile());
    // One flag switches all three pop-ups together, so a single row column covers the pop-up of
    // every format.
    form.box->setPopUpFloskel(popUpOn);
    form.box->setPopUpCalculator(popUpOn);
    form.box->setPopUpCalender(popUpOn);
    form.box->setText(text);
    // The events are cleared after setText, so the text set here is not counted in changes or in
    // the other tallies.
    form.resetEvents();
}

void TestRoTextBoxPopUps::f10OpensThePopUpOfTheFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("popUpOn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys"); // typed into the pop-up
    QTest::addColumn<QString>("popUp"); // the window that opens, empty for none
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("buttonClicks");

    const QString list = QStringLiteral("Kestin::FloskelBox");
    const QString calculator = QStringLiteral("Kestin::Calculator");
    const QString calendar = QStringLiteral("Kestin::Calender");
    // The rows differ in the keys typed into the list and in the phrase they expect, so together
    // they fix which entry each key sequence ends on.
    QTest::newRow("text: phrase list") << 0 << true << "Text1" << "Down Enter" << list << "Grüße" << 0;
    QTest::newRow("text: switched off") << 0 << false << "Text1" << "" << "" << "Text1" << 1;
    QTest::newRow("numeric: phrase list") << 4 << true << "7" << "Enter" << list << "Bitte & Danke" << 0;
    QTest::newRow("user: phrase list") << 8 << true << "x" << "Down Down Enter" << list << "zum Schluss" << 0;
    // The calculator starts from the field's 12,50; typing + 1 = gives 13,50, and Alt+O accepts
    // it.
    QTest::newRow("amount: calculator") << 1 << true << "12,50" << "+ 1 = Alt+O" << calculator << "13,50" << 0;
    QTest::newRow("amount: switched off") << 1 << false << "12,50" << "" << "" << "12,50" << 1;
    QTest::newRow("date: calendar") << 2 << true << "01.05.2001" << "Right Enter" << calendar << "02.05.2001" << 0;
    // Right moves the calendar on by one day, so 31.05 passes into June.
    QTest::newRow("date: across the month") << 2 << true << "31.05.2001" << "Right Enter" << calendar
                                            << "01.06.2001" << 0;
    QTest::newRow("date: switched off") << 2 << false << "01.05.2001" << "" << "" << "01.05.2001" << 1;
    // The short date has no year, and the calendar's answer keeps that form.
    QTest::newRow("short date: its day this year") << 3 << true << "24.12" << "Right Enter" << calendar << "25.12" << 0;
    // Time, short time and counter fields open no pop-up even with popUpOn set, and F10 raises no
    // ButtonClick either.
    QTest::newRow("time: nothing") << 5 << true << "08:30:00" << "" << "" << "08:30:00" << 0;
    QTest::newRow("short time: nothing") << 6 << true << "08:30" << "" << "" << "08:30" << 0;
    QTest::newRow("counter: nothing") << 7 << true << "5" << "" << "" << "5" << 0;
}

void TestRoTextBoxPopUps::f10OpensThePopUpOfTheFormat()
{
    QFETCH(int, format);
    QFETCH(bool, popUpOn);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, popUp);
    QFETCH(QString, result);
    QFETCH(int, buttonClicks);
    RoTextBoxForm form;
    setUp(form, format, popUpOn, text);
    SeenPopUp seen;
    // The pop-up is shown and answered during the keyClick call below, so the answer must be armed
    // before F10 is pressed.
    answerPopUp(seen, keys);

    QTest::keyClick(form.editor(), Qt::Key_F10);

    // In rows with no pop-up, seen stays default-constructed, so its empty class name matches the
    // row's empty popUp.
    QCOMPARE(seen.className, popUp);
    QCOMPARE(form.box->Text(), result);
    QCOMPARE(form.buttonClicks, buttonClicks);
    if (!popUp.isEmpty()) {
        QCOMPARE(seen.position, form.besideField());
        // When a pop-up opens, F10 is used up and the host gets no key-down for it.
        QCOMPARE(form.keyDowns, QList<int>()); // consumed
        QCOMPARE(form.changes, 1);
        // Exactly one text change and one mouse-up after it are expected once a pop-up's answer is
        // written into the field.
        QCOMPARE(form.mouseUpsAfterChange, 1);
        QCOMPARE(form.window.focusWidget(), form.editor()); // the form's focus, once it is active again
    } else {
        // Without a pop-up, the host gets the F10 press as this single key code.
        QCOMPARE(form.keyDowns, QList<int>{121}); // passed on to the host
        QCOMPARE(form.changes, 0);
    }
}

void TestRoTextBoxPopUps::cancelledPopUpChangesNothing_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::newRow("phrase list") << 0 << "Hallo" << "Down Esc";
    QTest::newRow("calculator") << 1 << "12,50" << "+ 1 = Esc";
    QTest::newRow("calendar") << 2 << "01.05.2001" << "Right Esc";
}

void TestRoTextBoxPopUps::cancelledPopUpChangesNothing()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    RoTextBoxForm form;
    setUp(form, format, true, text);
    SeenPopUp seen;
    answerPopUp(seen, keys);
    QTest::keyClick(form.editor(), Qt::Key_F10);
    // This confirms that a pop-up really opened; without that, the unchanged text would prove
    // nothing.
    QVERIFY(!seen.className.isEmpty());
    QCOMPARE(form.box->Text(), text);
    QCOMPARE(form.changes, 0);
    // No change took place, so no mouse-up after a change is reported either.
    QCOMPARE(form.mouseUpsAfterChange, 0);
    QCOMPARE(form.window.focusWidget(), form.editor()); // the form's focus, once it is active again
}

void TestRoTextBoxPopUps::buttonPressLeaveReturnRelease_data()
{
    QTest::addColumn<bool>("popUpOn");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("buttonClicks");
    QTest::newRow("released over it: the calendar") << true << true << true << 0;
    QTest::newRow("released beside it: nothing") << true << false << false << 0;
    QTest::newRow("switched off: ButtonClick") << false << true << false << 1;
}

void TestRoTextBoxPopUps::buttonPressLeaveReturnRelease()
{
    QFETCH(bool, popUpOn);
    QFETCH(bool, releaseInside);
    QFETCH(bool, opens);
    QFETCH(int, buttonClicks);
    RoTextBoxForm form;
    setUp(form, rsDate, popUpOn, QStringLiteral("01.05.2001"));
    form.box->setShowButton(true);
    FieldButton *button = form.button();
    QVERIFY(button->isVisible());
    const QPoint inside = button->rect().center();
    // x = -20 is left of the button's own origin, which puts the point over the field beside it.
    const QPoint outside(-20, inside.y()); // over the field
    SeenPopUp seen;
    // Esc closes the calendar without choosing a date, so the text must stay 01.05.2001 whatever
    // opened.
    answerPopUp(seen, QStringLiteral("Esc"));

    // The button first sees the pointer arrive without a button held, as on a real screen.
    hover(button, inside);
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    // 1001 and 1000 are the calendar button's pressed and normal pictures, as the
    // buttonPictures_data rows give them.
    QCOMPARE(button->face().bitmap, 1001);
    // The press is still held, so leaving the button shows it up and coming back shows it pressed
    // again.
    QTest::mouseMove(button, outside);
    QCOMPARE(button->face().bitmap, 1000);
    QTest::mouseMove(button, inside);
    QCOMPARE(button->face().bitmap, 1001);
    if (!releaseInside)
        QTest::mouseMove(button, outside);
    // Releasing beside the button cancels it: neither the calendar nor a ButtonClick follows.
    QTest::mouseRelease(button, Qt::LeftButton, {}, releaseInside ? inside : outside);

    QCOMPARE(button->face().bitmap, 1000);
    QCOMPARE(seen.className.isEmpty(), !opens);
    // With the pop-up on, the button opens the calendar and raises no ButtonClick; with it off, it
    // raises exactly one.
    QCOMPARE(form.buttonClicks, buttonClicks);
    QCOMPARE(form.box->Text(), QStringLiteral("01.05.2001"));
    QCOMPARE(form.window.focusWidget(), form.editor()); // the form's focus, once it is active again
    if (opens)
        QCOMPARE(seen.position, form.besideField());
}

void TestRoTextBoxPopUps::ownPicturesPressed()
{
    RoTextBoxForm form;
    setUp(form, rsText, false, QString());
    form.box->setShowButton(true);
    // Solid 22x19 fills, the calendar picture's size from buttonPictures, so a single pixel shows
    // which picture is drawn.
    QPixmap up(22, 19);
    up.fill(Qt::red);
    QPixmap down(22, 19);
    down.fill(Qt::blue);
    form.box->setPictureUp(up);
    form.box->setPictureDown(down);
    FieldButton *button = form.button();
    const QPoint inside(5, 5);
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    // grab() renders the button as it looks right now, pressed or not.
    QCOMPARE(button->grab().toImage().pixelColor(inside), QColor(Qt::blue));
    QTest::mouseMove(button, QPoint(-20, 5));
    QCOMPARE(button->grab().toImage().pixelColor(inside), QColor(Qt::red));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, 5));
    // The release beside the button raises no ButtonClick.
    QCOMPARE(form.buttonClicks, 0);
}

void TestRoTextBoxPopUps::buttonKeepsTheSelection()
{
    RoTextBoxForm form;
    setUp(form, rsText, false, QStringLiteral("Hallo Welt"));
    form.box->setShowButton(true);
    // Start 6 and length 4 select the second word of "Hallo Welt".
    form.box->setSelStart(6);
    form.box->setSelLength(4);
    FieldButton *button = form.button();
    hover(button, button->rect().center());
    // The focus goes elsewhere, which takes the selection from the field.
    QTest::keyClick(form.editor(), Qt::Key_Tab);
    QVERIFY(form.other->hasFocus());
    // The click lands while the focus is still in the other widget.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(form.window.focusWidget(), form.editor()); // the form's focus, once it is active again
    QCOMPARE(form.box->SelStart(), 6);
    QCOMPARE(form.box->SelLength(), 4); // not all of it, as AutoSelect does for the keyboard
    // The pop-ups are off, so the click shows up as one ButtonClick.
    QCOMPARE(form.buttonClicks, 1);
}

void TestRoTextBoxPopUps::buttonToolTip()
{
    RoTextBoxForm form;
    setUp(form, rsDate, true, QString());
    form.box->setShowButton(true);
    form.box->setToolTip(QStringLiteral("Lieferdatum"));
    FieldButton *button = form.button();
    hover(button, button->rect().center());
    // When the button has no tool tip of its own, it shows the field's tool tip.
    QCOMPARE(button->toolTip(), QStringLiteral("Lieferdatum"));
    QCOMPARE(form.box->ToolTipButton(), QString()); // the button's own stays unset
    form.box->setToolTipButton(QStringLiteral("Kalender"));
    hover(button, button->rect().center() + QPoint(1, 0));
    QCOMPARE(button->toolTip(), QStringLiteral("Kalender"));
}

void TestRoTextBoxPopUps::spinButton_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("keyUps");
    QTest::newRow("upper half counts up") << "5" << true << "6" << 1;
    QTest::newRow("lower half counts down") << "5" << false << "4" << 1;
    // The text already stands at the Max of 10, so counting up changes nothing and no key-up is
    // reported.
    QTest::newRow("at Max") << "10" << true << "10" << 0;
    // At 0 the lower half does not count down further.
    QTest::newRow("at Min") << "0" << false << "0" << 0;
}

void TestRoTextBoxPopUps::spinButton()
{
    QFETCH(QString, text);
    QFETCH(bool, upper);
    QFETCH(QString, result);
    QFETCH(int, keyUps);
    RoTextBoxForm form;
    setUp(form, rsCounter, true, text);
    // Max is set after setUp. The focus then moves away, and the events are cleared again, so only
    // the button's own effects are counted.
    form.box->setMax(10);
    form.other->setFocus();
    form.resetEvents();
    FieldButton *button = form.button();
    // 1099 is the spin button's normal picture; 1097 and 1098 are its upper and lower halves
    // pressed.
    QCOMPARE(button->face().bitmap, 1099);
    // The halves meet at mid-height.
    const QPoint at(8, upper ? 2 : button->height() - 3);
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QCOMPARE(button->face().bitmap, upper ? 1097 : 1098);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at);
    QCOMPARE(button->face().bitmap, 1099);
    QCOMPARE(form.box->Text(), result);
    // The list holds keyUps zeros: one key-up with code 0 after a count, none at a limit.
    QCOMPARE(form.keyUps, QList<int>(keyUps, 0));
    QCOMPARE(form.changes, keyUps);
    QCOMPARE(form.window.focusWidget(), form.editor()); // the form's focus, once it is active again
    // After a spin the field selects nothing.
    QCOMPARE(form.box->SelLength(), 0);
}

void TestRoTextBoxPopUps::amountKeys_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("keys"); // typed into the amount box
    QTest::addColumn<QString>("result");
    // The typed 2.5 is added to 12,50, which gives 15,00 in the field's own comma form.
    QTest::newRow("amount added") << 1 << "12,50" << false << "2 . 5 Enter" << "15,00";
    // Subtracting 20 from 12,50 gives -7,50.
    QTest::newRow("amount subtracted") << 1 << "12,50" << true << "2 0 Enter" << "-7,50";
    QTest::newRow("whole number added") << 4 << "10" << false << "5 Enter" << "15";
    // The date text is replaced by the whole number that the box yields, 56.
    QTest::newRow("whole numbers in a date field") << 2 << "01.05.2001" << false << "5 , 5 Enter" << "56";
    // Esc leaves the text as it was.
    QTest::newRow("cancelled") << 1 << "12,50" << false << "2 Esc" << "12,50";
}

void TestRoTextBoxPopUps::amountKeys()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(bool, subtract);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    RoTextBoxForm form;
    setUp(form, format, true, text);
    SeenPopUp seen;
    answerPopUp(seen, keys);
    // KeypadModifier marks the key as coming from the keypad, so the main keyboard's plus and
    // minus are not what this test presses.
    QTest::keyClick(form.editor(), subtract ? Qt::Key_Minus : Qt::Key_Plus,
                    Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(seen.className, QStringLiteral("Kestin::EingabeBox"));
    QCOMPARE(seen.position, form.besideField());
    QCOMPARE(form.box->Text(), result);
    // A change is counted only when the resulting text differs from the original.
    QCOMPARE(form.changes, result == text ? 0 : 1);
    // The host hears of Ctrl, not of the consumed keypad key.
    QVERIFY(!form.keyDowns.contains(107) && !form.keyDowns.contains(109));
    QCOMPARE(form.window.focusWidget(), form.editor()); // the form's focus, once it is active again
}

void TestRoTextBoxPopUps::doubleClick_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("popUpOn");
    QTest::addColumn<QByteArray>("phrases"); // the phrase file's content
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("menuEntry"); // the entry chosen, counted from 1; 0: no menu
    QTest::addColumn<QString>("popUp");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("doubleClicks");
    // A phrase with spaces around it, an empty line, and a second phrase. The menu skips the blank
    // line, and the spaces survive replacement.
    const QByteArray phrases("  Bitte & Danke  \r\n\r\nGr\xC3\xBC\xC3\x9F" "e\r\n");
    QTest::newRow("phrase menu replaces the text")
        << 0 << true << phrases << true << "Hallo" << 1 << "" << "  Bitte & Danke  " << 0;
    QTest::newRow("phrase menu inserts behind the word")
        << 0 << true << phrases << false << "Hallo" << 2 << "" << "HalloGrüße" << 0;
    QTest::newRow("user format with AlwaysUpper") << 8 << true << phrases << false << "Hallo" << 2 << ""
                                             << "HalloGRÜßE" << 0;
    // A file holding only blank lines gives no menu, so the host gets a DblClick instead.
    QTest::newRow("blank phrases only: DblClick") << 0 << true << QByteArray(" \r\n\r\n") << true << "Hallo"
                                                  << 0 << "" << "Hallo" << 1;
    QTest::newRow("phrases off: DblClick") << 0 << false << phrases << true << "Hallo" << 0 << "" << "Hallo" << 1;
    QTest::newRow("amount: the calculator") << 1 << true << phrases << true << "12,50" << 0 << "Kestin::Calculator"
                                            << "12,50" << 0;
    QTest::newRow("amount off: DblClick") << 1 << false << phrases << true << "12,50" << 0 << "" << "12,50" << 1;
    QTest::newRow("date: the calendar") << 2 << true << phrases << true << "01.05.2001" << 0 << "Kestin::Calender"
                                        << "01.05.2001" << 0;
    QTest::newRow("time: DblClick") << 5 << true << phrases << true << "08:30:00" << 0 << "" << "08:30:00" << 1;
}

void TestRoTextBoxPopUps::doubleClick()
{
    QFETCH(int, format);
    QFETCH(bool, popUpOn);
    QFETCH(QByteArray, phrases);
    QFETCH(bool, replace);
    QFETCH(QString, text);
    QFETCH(int, menuEntry);
    QFETCH(QString, popUp);
    QFETCH(QString, result);
    QFETCH(int, doubleClicks);
    QVERIFY(writeFile(phraseFile(), phrases));
    RoTextBoxForm form;
    setUp(form, format, popUpOn, text);
    form.box->setFloskelReplace(replace);
    form.box->setAlwaysUpper(format == rsUser); // the user-format row writes in capitals
    SeenPopUp seen;
    // Esc closes the calculator or calendar unchanged, so the rows that open one keep their text.
    answerPopUp(seen, QStringLiteral("Esc"));

    // The double-click goes to txBase's mouse surface near its left edge, inside the first word.
    QTest::mouseDClick(form.box->txBase()->mouseSurface(), Qt::LeftButton, {}, QPoint(5, 5));
    if (menuEntry > 0) {
        QMenu *menu = openMenu();
        QVERIFY(menu);
        // For menu rows, seen stays empty because the phrase menu is a QMenu, not a QDialog.
        QCOMPARE(menu->objectName(), QStringLiteral("MenuFloskel"));
        QCOMPARE(menu->actions().size(), 2);
        // The ampersand is doubled because a single & in a QAction's text marks a mnemonic.
        QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("Bitte && Danke"));
        // With no entry active yet, the first Down reaches entry 1, so menuEntry presses of Down
        // land on that entry.
        for (int i = 0; i < menuEntry; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QCOMPARE(form.mouseUpsAfterChange, 1);
    }
    QCOMPARE(seen.className, popUp);
    QCOMPARE(form.box->Text(), result);
    QCOMPARE(form.doubleClicks, doubleClicks);
}

void TestRoTextBoxPopUps::showMethodsLeaveTheField()
{
    RoTextBoxForm form;
    setUp(form, rsText, true, QStringLiteral("Hallo"));
    SeenPopUp seen;
    answerPopUp(seen, QStringLiteral("Enter"));
    // Enter accepts the calendar's starting day, so ShowKalender returns today's date as text.
    QCOMPARE(form.box->ShowKalender(), TodayText());
    // A pop-up opened by a method call also opens beside the field.
    QCOMPARE(seen.position, form.besideField());

    QString display;
    whenShown<QDialog>([&display](QDialog *calculator) {
        // The calculator's Display label is read while it is open. It starts at "0.", not at the
        // field's "Hallo".
        display = calculator->findChild<QLabel *>(QStringLiteral("Display"))->text();
        typeKeys(calculator, QStringLiteral("7 Alt+O"));
        QTRY_VERIFY(!calculator->isVisible());
    });
    QCOMPARE(form.box->ShowTaschenrechner(), QStringLiteral("7"));
    QCOMPARE(display, QStringLiteral("0."));

    answerPopUp(seen, QStringLiteral("Enter"));
    // The list opens on the given phrase, so Enter alone returns "zum Schluss".
    QCOMPARE(form.box->ShowFloskeln(phraseFile(), QStringLiteral("zum Schluss")), QStringLiteral("zum Schluss"));
    QCOMPARE(seen.className, QStringLiteral("Kestin::FloskelBox"));

    // The three Show methods only return their answers: the field keeps Hallo, and no change is
    // reported.
    QCOMPARE(form.box->Text(), QStringLiteral("Hallo"));
    QCOMPARE(form.changes, 0);
}

void TestRoTextBoxPopUps::buttonPictures_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("width");
    QTest::newRow("calendar") << 1000 << 1001 << 22;
    QTest::newRow("calculator") << 1002 << 1003 << 22;
    QTest::newRow("phrases") << 1004 << 1005 << 22;
    QTest::newRow("spin, upper half") << 1099 << 1097 << 16;
    QTest::newRow("spin, lower half") << 1099 << 1098 << 16;
}

void TestRoTextBoxPopUps::buttonPictures()
{
    QFETCH(int, normal);
    QFETCH(int, pressed);
    QFETCH(int, width);
    // A default-constructed palette, so the pictures do not depend on any widget's palette.
    const QPalette palette;
    const QImage up = buttonBitmap(normal, palette).toImage();
    const QImage down = buttonBitmap(pressed, palette).toImage();
    // Without a height, a picture is 19 pixels high; its width is 22 for the pop-up buttons and 16
    // for the spin button.
    QCOMPARE(up.size(), QSize(width, 19));
    QCOMPARE(down.size(), QSize(width, 19));
    QVERIFY(up != down);
    // A higher field gets a higher picture.
    QCOMPARE(buttonBitmap(normal, palette, 30).size(), QSize(width, 30));

    // At twice the pixel density the picture is drawn anew, not enlarged.
    const QPixmap sharp = buttonBitmap(normal, palette, 19, 2.0);
    // Each pixel dimension doubles, while a device pixel ratio of 2 keeps the logical size at
    // width by 19.
    QCOMPARE(sharp.size(), QSize(width, 19) * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // Both images are converted to ARGB32 first, so a difference in pixel format alone cannot make
    // them unequal.
    QVERIFY(sharp.toImage().convertToFormat(QImage::Format_ARGB32)
            != up.scaled(up.size() * 2).convertToFormat(QImage::Format_ARGB32));

    // 1006 is past the numbers listed in the rows, and it yields a null pixmap.
    QVERIFY(buttonBitmap(1006, palette).isNull());
}

QTEST_MAIN(TestRoTextBoxPopUps)
#include "tst_rotextboxpopups.moc"
