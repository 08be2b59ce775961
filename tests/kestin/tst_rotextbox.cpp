// The roTextBox control on a real form, driven by real key and mouse events: the
// character filter per format, leaving the field, masks, focus and selection, events
// and their by-reference arguments, format and limit setters, layout.
#include "kestin/control/aboutdialog.h"
#include "kestin/control/fieldbutton.h"
#include "kestin/control/rotextbox.h"
#include "kestin/control/textbase.h"
#include "kestin/rules/datetimetext.h"
#include "platform/propertybag.h"
#include "tests/kestin/rotextboxform.h"
#include "tests/support/answeringdialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Kestin;

// Most slots drive the control through RoTextBoxForm, whose type, key and leave send real events
// to the box's editor on a shown form with a second widget to move the focus to.
class TestRoTextBox : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void sizeIsTheWidgetsAndPointers();
    void unchangedValueIsNoChange_data();
    void unchangedValueIsNoChange();
    void typedCharacters_data();
    void typedCharacters();
    void composedTextIsFiltered();
    void hostChangesTypedCharacter();
    void maxLengthRefusesCharacters();
    void leavingTheField_data();
    void leavingTheField();
    void autoSelectOnlyByKeyboard();
    void multiLineEnter();
    void keyDownAndF1();
    void maskTypedThrough();
    void maskBackspaceAndDelete();
    void maskCaretKeys();
    void maskSetter();
    void userFormatWithoutMask();
    void checkDateAndTime();
    void formatSetterAdjustsField();
    void minAndMaxSetters();
    void layoutMinimumSizes();
    void mouseEventsAndClick();
    void lockedPasswordAndPaste();
    void pasteFollowsTypingRules_data();
    void pasteFollowsTypingRules();
    void sunkenFrame();
    void aboutBox();
};

// Programs built against one 2.x release run with every later 2.x library: the class
// they allocate keeps its size, so everything the control keeps lies behind one pointer
// (beside the host interface's table pointer).
void TestRoTextBox::sizeIsTheWidgetsAndPointers()
{
    // The check fails as soon as members added directly to roTextBox grow the class past QWidget
    // plus three pointers.
    QCOMPARE_LE(sizeof(Kestin::roTextBox), sizeof(QWidget) + 3 * sizeof(void *));
}

void TestRoTextBox::defaults()
{
    roTextBox box;
    QCOMPARE(box.Text(), QStringLiteral("Text1"));
    QCOMPARE(box.Format(), rsText);
    QCOMPARE(box.Nachkomma(), 2);
    QCOMPARE(box.Max(), 32767);
    QCOMPARE(box.Waehrung(), QStringLiteral("DM"));
    QCOMPARE(box.EuroFaktor(), QStringLiteral("1,95583"));
    QCOMPARE(box.BackColor(), 0x80000005u);
    QCOMPARE(box.ForeColor(), 0x80000008u);
    QVERIFY(box.AutoSelect());
    QVERIFY(!box.MultiLine());
    QCOMPARE(box.LinkTimeout(), 50);
    // Through the property system, Format reads as a plain int, and rsText reads as 0.
    QCOMPARE(box.property("Format").toInt(), 0);
    QCOMPARE(box.SelStart(), 0);
    QCOMPARE(box.SelLength(), 0);

    // A fresh control saves nothing of its selection, and loading it back keeps it so.
    PropertyBag bag;
    box.writeProperties(bag);
    QVERIFY(!bag.contains(QStringLiteral("SelStart")));
    roTextBox loaded;
    loaded.readProperties(bag);
    PropertyBag again;
    loaded.writeProperties(again);
    QCOMPARE(again.names(), bag.names());

    // Without AutoSelect, typing into a fresh field starts in front of its text.
    QWidget window;
    auto *fresh = new roTextBox(&window);
    // With AutoSelect switched off, the focus taken by Tab selects nothing, and the caret is at 0.
    fresh->setAutoSelect(false);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    fresh->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(fresh->txBase()->editor(), QStringLiteral("x"));
    // The typed "x" goes in front of "Text1" instead of replacing it.
    QCOMPARE(fresh->Text(), QStringLiteral("xText1"));
}

void TestRoTextBox::unchangedValueIsNoChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    // One filled pixmap serves all three picture properties below.
    QPixmap picture(22, 19);
    picture.fill(Qt::red);
    // The property's name also names the data row.
    const auto row = [](const char *property, const QVariant &value) {
        QTest::newRow(property) << QByteArray(property) << value;
    };
    row("Text", QStringLiteral("Hallo"));
    row("Format", int(rsCurrency));
    row("Nachkomma", 9); // kept as 5
    row("MaxLength", 7);
    row("Min", -5);
    row("Max", 0);
    row("Mask", QStringLiteral("##"));
    row("Alignment", int(rsZentriert));
    row("MultiLine", true);
    row("AutoSelect", false);
    row("AlwaysUpper", true);
    row("PopUpCalender", false);
    row("PopUpCalculator", false);
    row("PopUpFloskel", false);
    row("FloskelFile", QStringLiteral("floskeln.txt"));
    row("FloskelReplace", false);
    row("Waehrung", QStringLiteral("EUR"));
    row("EuroFaktor", QStringLiteral("1"));
    row("ShowButton", true);
    row("PictureUp", picture);
    row("PictureDown", picture);
    row("ToolTipButton", QStringLiteral("Kalender"));
    row("HelpFile", QStringLiteral("hilfe.qch"));
    row("Enabled", false);
    row("BackColor", 0xFFu);
    row("ForeColor", 0xFFu);
    row("Font", QFont(QStringLiteral("Liberation Serif"), 13));
    row("MousePointer", 2);
    row("MouseIcon", picture);
    row("Locked", true);
    row("PasswordChar", QStringLiteral("**")); // kept as "*"
    row("SelStart", 2);
    row("SelLength", 3);
    row("LinkTopic", QStringLiteral("Excel|Tabelle1"));
    row("LinkItem", QStringLiteral("Z1S1"));
    row("LinkMode", 1);
    row("LinkTimeout", 60);
    row("WhatsThisHelpID", 7);
    row("OLEDragMode", 1);
    row("OLEDropMode", 1);
}

void TestRoTextBox::unchangedValueIsNoChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    // Message boxes are answered and recorded instead of shown, so the check at the end can count
    // them.
    AnsweringDialogs messages;
    QWidget form;
    auto *box = new roTextBox(&form);
    box->setSelStart(0); // so that a selection length can take effect
    QStringList announced;
    // propertyChanged carries the name of each property the control announces as changed.
    connect(box, &roTextBox::propertyChanged, box, [&](const QString &name) { announced << name; });
    int changes = 0;
    connect(box, &roTextBox::Change, box, [&] { ++changes; });

    // The value a new control holds marks nothing.
    QVERIFY(box->setProperty(property, box->property(property)));
    // Setting a property to the value it already holds announces nothing.
    QCOMPARE(announced, QStringList());

    // Another value is announced once; giving it again changes nothing more.
    QVERIFY(box->setProperty(property, value));
    QVERIFY(!announced.isEmpty());
    const QStringList once = announced;
    const int changesOnce = changes;
    QVERIFY(box->setProperty(property, value));
    QCOMPARE(announced, once);
    QCOMPARE(changes, changesOnce);
    // No row here may bring up a message, not even values that the control limits, such as
    // Nachkomma 9.
    QCOMPARE(messages.messages.size(), 0);
}

void TestRoTextBox::typedCharacters_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keyPresses");
    // In an amount field "x" is refused and raises no KeyPress, and the point is stored as a
    // comma. That gives 5 KeyPress events for 6 keys.
    QTest::newRow("amount: point becomes comma") << 1 << 2 << "-12.5x" << "-12,5" << 5;
    // With no decimals, both the point and the comma are refused, leaving "125" after 3 KeyPress
    // events.
    QTest::newRow("amount without decimals") << 1 << 0 << "12.5," << "125" << 3;
    // In a date field commas turn into points and the trailing "-" is refused: 6 of 7 characters.
    QTest::newRow("date: comma becomes point") << 2 << 2 << "1,5,01-" << "1.5.01" << 6;
    // A numeric field takes the minus sign and digits but refuses the letter and the point.
    QTest::newRow("numeric") << 4 << 2 << "-4a2." << "-42" << 3;
    QTest::newRow("time: point becomes colon") << 5 << 2 << "8.30" << "8:30" << 4;
    // A counter takes digits only.
    QTest::newRow("counter") << 7 << 2 << "1x2" << "12" << 2;
    QTest::newRow("text takes everything") << 0 << 2 << "aB!:" << "aB!:" << 4;
}

void TestRoTextBox::typedCharacters()
{
    QFETCH(int, format);
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, keyPresses);
    RoTextBoxForm form;
    form.box->setFormat(static_cast<rsFormat>(format));
    // MaxLength 12 is long enough for every row, so only the format filter refuses characters.
    form.box->setMaxLength(12);
    form.box->setNachkomma(decimals);
    form.box->setText(QString());
    int raised = 0;
    // KeyPress is raised only for characters the filter lets through, as the counts in the rows
    // show.
    connect(form.box, &roTextBox::KeyPress, form.box, [&](short &) { ++raised; });
    form.type(keys);
    QCOMPARE(form.box->Text(), text);
    QCOMPARE(raised, keyPresses);
}

void TestRoTextBox::composedTextIsFiltered()
{
    RoTextBoxForm form;
    form.box->setFormat(rsUser);
    form.box->setMask(QStringLiteral("#?"));
    form.box->setText(QString());
    form.box->setSelStart(0);
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(QStringLiteral("é1é")); // refused at "#", taken at "?"
    QApplication::sendEvent(form.editor(), &composed);
    // Composed text passes the same filter as typed keys, one mask position at a time.
    QCOMPARE(form.box->Text(), QStringLiteral("1é"));

    form.box->setFormat(rsNumeric);
    form.box->setText(QString());
    composed.setCommitString(QStringLiteral("4é2"));
    QApplication::sendEvent(form.editor(), &composed);
    // In a numeric field the composed "é" is dropped, and the digits on either side are kept.
    QCOMPARE(form.box->Text(), QStringLiteral("42"));
}

void TestRoTextBox::hostChangesTypedCharacter()
{
    RoTextBoxForm form;
    form.box->setText(QString());
    // KeyPress takes the character by reference: the host can replace it, as with "a" becoming
    // "b", or cancel it by setting it to 0.
    connect(form.box, &roTextBox::KeyPress, form.box, [](short &keyAscii) {
        if (keyAscii == 'a')
            keyAscii = 'b';
        else if (keyAscii == 'x')
            keyAscii = 0;
    });
    form.type(QStringLiteral("axc"));
    QCOMPARE(form.box->Text(), QStringLiteral("bc"));
}

void TestRoTextBox::maxLengthRefusesCharacters()
{
    RoTextBoxForm form;
    form.box->setMaxLength(3);
    form.box->setText(QString());
    int raised = 0;
    connect(form.box, &roTextBox::KeyPress, form.box, [&](short &) { ++raised; });
    form.type(QStringLiteral("abcd"));
    QCOMPARE(form.box->Text(), QStringLiteral("abc"));
    // The fourth character is refused before KeyPress is raised, so only 3 events arrive.
    QCOMPARE(raised, 3);
    form.key(Qt::Key_Backspace);
    QCOMPARE(form.box->Text(), QStringLiteral("ab"));
    form.type(QStringLiteral("c"));
    form.box->setSelStart(0);
    form.box->setSelLength(3);
    form.type(QStringLiteral("z"));
    // At the maximum length, typing over a selection still works: the 3 selected characters are
    // replaced by "z".
    QCOMPARE(form.box->Text(), QStringLiteral("z"));
}

void TestRoTextBox::leavingTheField_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // Leaving an amount field fills it to the default 2 decimals, so "12.5" becomes "12,50".
    QTest::newRow("amount") << 1 << 0 << "12.5" << "12,50";
    // A two-digit year is completed: "01" becomes 2001.
    QTest::newRow("date") << 2 << 0 << "1.5.01" << "01.05.2001";
    // Six digits are read as day, month and year, and "99" becomes 1999.
    QTest::newRow("date, six digits") << 2 << 0 << "010599" << "01.05.1999";
    // A day that its month lacks is left as typed, not corrected.
    QTest::newRow("impossible date stays") << 2 << 0 << "31.4.2001" << "31.4.2001";
    QTest::newRow("short date") << 3 << 0 << "0105" << "01.05";
    // Hours above 23 and minutes above 59 are capped, and seconds are added in the long time
    // format.
    QTest::newRow("time capped") << 5 << 0 << "25:70" << "23:59:00";
    QTest::newRow("short time capped") << 6 << 0 << "25:70" << "23:59";
    // Digits without a colon cannot be read as a time and stay as typed.
    QTest::newRow("unreadable time stays") << 5 << 0 << "1234" << "1234";
    QTest::newRow("counter fraction") << 7 << 0 << "12.5" << "12";
    // A counter below Min is raised to Min when the field is left.
    QTest::newRow("counter below Min") << 7 << 5 << "3" << "5";
}

void TestRoTextBox::leavingTheField()
{
    QFETCH(int, format);
    QFETCH(int, min);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    RoTextBoxForm form;
    form.box->setFormat(static_cast<rsFormat>(format));
    form.box->setMaxLength(12);
    form.box->setMin(min);
    form.box->setText(QString());
    int changes = 0;
    connect(form.box, &roTextBox::Change, form.box, [&] { ++changes; });
    form.type(typed);
    // Each accepted character raises one Change.
    QCOMPARE(changes, typed.size());
    form.leave();
    QCOMPARE(form.box->Text(), left);
    QCOMPARE(changes, typed.size()); // normalising raises no Change
}

void TestRoTextBox::autoSelectOnlyByKeyboard()
{
    RoTextBoxForm form;
    form.box->setText(QStringLiteral("Hallo"));
    form.leave();
    QTest::keyClick(form.other, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(form.editor()->hasFocus());
    // Entering the field by Shift+Tab selects all 5 characters of "Hallo".
    QCOMPARE(form.box->SelLength(), 5);

    form.other->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(form.box->txBase()->mouseSurface(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(form.editor()->hasFocus());
    // Entering by a mouse click selects nothing, even with AutoSelect on.
    QCOMPARE(form.box->SelLength(), 0);

    form.box->setAutoSelect(false);
    form.leave();
    QTest::keyClick(form.other, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(form.editor()->hasFocus());
    QCOMPARE(form.box->SelLength(), 0);
}

void TestRoTextBox::multiLineEnter()
{
    RoTextBoxForm form;
    QList<short> keyPresses;
    connect(form.box, &roTextBox::KeyPress, form.box, [&](short &keyAscii) { keyPresses << keyAscii; });
    form.box->setText(QStringLiteral("ab"));
    form.box->setSelStart(1);
    form.key(Qt::Key_Return);
    QCOMPARE(form.box->Text(), QStringLiteral("ab"));
    // Without MultiLine, Return inserts nothing and reaches the host only as KeyPress 13.
    QCOMPARE(keyPresses, QList<short>{13});

    form.box->setMultiLine(true);
    form.box->setFocus(Qt::OtherFocusReason);
    form.box->setSelStart(1);
    form.key(Qt::Key_Return);
    // With MultiLine, Return splits the text at the caret.
    QCOMPARE(form.box->Text(), QStringLiteral("a\nb"));
    form.key(Qt::Key_Up);
    // Up moves from the second line back to the first, to position 0.
    QCOMPARE(form.box->SelStart(), 0);
}

void TestRoTextBox::keyDownAndF1()
{
    RoTextBoxForm form;
    form.box->setText(QStringLiteral("ab"));
    form.box->setSelStart(2);
    QList<QPair<short, short>> keyDowns;
    QList<short> keyUps;
    connect(form.box, &roTextBox::KeyDown, form.box, [&](short &keyCode, short &shift) {
        keyDowns.append({keyCode, shift});
        if (keyCode == 8) // the host swallows Backspace
            keyCode = 0;
    });
    connect(form.box, &roTextBox::KeyUp, form.box, [&](short &keyCode, short &) { keyUps << keyCode; });
    form.key(Qt::Key_F1);
    form.key(Qt::Key_Backspace);
    form.key(Qt::Key_F10, Qt::ShiftModifier);
    // F1's key-down reaches the host as code 0. Backspace arrives as 8 and is swallowed. Shift+F10
    // gives two key-downs, 16 and then 121, both with shift 1.
    QCOMPARE(keyDowns, (QList<QPair<short, short>>{{0, 0}, {8, 0}, {16, 1}, {121, 1}}));
    // The key-ups arrive in reverse order for the Shift+F10 pair, and F1's key-up carries 112.
    QCOMPARE(keyUps, (QList<short>{112, 8, 121, 16}));
    // Setting the key code to 0 in KeyDown stopped Backspace from deleting anything.
    QCOMPARE(form.box->Text(), QStringLiteral("ab"));
}

void TestRoTextBox::maskTypedThrough()
{
    RoTextBoxForm form;
    form.box->setFormat(rsUser);
    form.box->setText(QString());
    form.box->setMask(QStringLiteral("##.##.####"));
    // Setting a mask blanks every placeholder and writes out its literals. MaxLength becomes the
    // mask's length, 10.
    QCOMPARE(form.box->Text(), QStringLiteral("  .  .    "));
    QCOMPARE(form.box->MaxLength(), 10);
    int keyPresses = 0;
    connect(form.box, &roTextBox::KeyPress, form.box, [&](short &) { ++keyPresses; });
    form.box->setSelStart(0);
    form.type(QStringLiteral("01"));
    QCOMPARE(form.box->SelStart(), 3); // jumped over the dot
    form.type(QStringLiteral("x05.2001"));
    // "x" is refused at a "#", and the typed point at a literal only moves the caret on, which
    // gives "01.05.2001".
    QCOMPARE(form.box->Text(), QStringLiteral("01.05.2001"));
    // Characters typed into a mask raise no KeyPress.
    QCOMPARE(keyPresses, 0);

    // Pasting into the mask types the characters one by one.
    QGuiApplication::clipboard()->setText(QStringLiteral("2412"));
    form.box->setSelStart(0);
    form.key(Qt::Key_V, Qt::ControlModifier); // Ctrl+V is no mask character: refused
    QCOMPARE(form.box->Text(), QStringLiteral("01.05.2001"));
    form.key(Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert pastes through the mask: "2412" fills 24 and 12, and the caret jumps over the
    // dot between them.
    QCOMPARE(form.box->Text(), QStringLiteral("24.12.2001"));

    // A dot typed at a dot only moves the caret.
    form.box->setSelStart(2);
    form.type(QStringLiteral("."));
    QCOMPARE(form.box->Text(), QStringLiteral("24.12.2001"));
    QCOMPARE(form.box->SelStart(), 3);

    // Enter reaches the host as KeyPress, and adds nothing.
    form.key(Qt::Key_Return);
    QCOMPARE(keyPresses, 1);
    QCOMPARE(form.box->Text(), QStringLiteral("24.12.2001"));
}

void TestRoTextBox::maskBackspaceAndDelete()
{
    RoTextBoxForm form;
    form.box->setFormat(rsUser);
    form.box->setMask(QStringLiteral("##.##"));
    form.box->setText(QStringLiteral("12.34"));

    form.box->setSelStart(3);
    form.key(Qt::Key_Backspace);
    // Backspace at 3 steps back over the literal dot and blanks the "2" at 1, where the caret then
    // stands.
    QCOMPARE(form.box->Text(), QStringLiteral("1 .34"));
    QCOMPARE(form.box->SelStart(), 1);

    form.box->setSelStart(0);
    form.key(Qt::Key_Backspace);
    // At position 0 there is nothing to delete, and the text stays the same.
    QCOMPARE(form.box->Text(), QStringLiteral("1 .34"));

    // Delete blanks the character at the caret and leaves the caret there.
    form.box->setSelStart(3);
    form.key(Qt::Key_Delete);
    // The "3" at position 3 is blanked, and the caret stays at 3.
    QCOMPARE(form.box->Text(), QStringLiteral("1 . 4"));
    QCOMPARE(form.box->SelStart(), 3);

    // Delete over three placeholders and a literal keeps the literal.
    form.box->setText(QStringLiteral("12.34"));
    form.box->setSelStart(1);
    form.box->setSelLength(4);
    form.key(Qt::Key_Delete);
    // Selecting "2.34" and pressing Delete blanks the three placeholders and keeps the dot.
    QCOMPARE(form.box->Text(), QStringLiteral("1 .  "));
}

void TestRoTextBox::maskCaretKeys()
{
    RoTextBoxForm form;
    form.box->setFormat(rsUser);
    form.box->setMask(QStringLiteral("##.##"));
    form.box->setSelStart(1);
    form.key(Qt::Key_Right);
    // Right from position 1 skips the literal at 2 and lands on 3. Left skips it back to 1.
    QCOMPARE(form.box->SelStart(), 3);
    form.key(Qt::Key_Left);
    QCOMPARE(form.box->SelStart(), 1);
    // With Shift the keys select as usual.
    form.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(form.box->SelLength(), 1);
}

void TestRoTextBox::maskSetter()
{
    AnsweringDialogs messages;
    RoTextBoxForm form;
    form.box->setFormat(rsUser);
    form.box->setMaxLength(5);
    form.box->setMask(QStringLiteral("?\?-??"));
    // The mask is 5 characters long, so the MaxLength of 5 stays.
    QCOMPARE(form.box->MaxLength(), 5);
    form.box->setText(QStringLiteral("ABCDE"));
    // Text is laid over the mask position by position, and the literal "-" takes the place of "C".
    QCOMPARE(form.box->Text(), QStringLiteral("AB-DE"));

    for (const QString &refused : {QStringLiteral("--"), QString()}) {
        form.box->setMask(refused);
        // Both "--" and the empty mask are refused, and the mask stays as it was.
        QCOMPARE(form.box->Mask(), QStringLiteral("?\?-??"));
    }
    // Each refusal shows one message, so there are 2 in all.
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages[0].icon, DialogService::Icon::Critical);
    QCOMPARE(messages.messages[0].text,
             QStringLiteral("Unzulässiger Eigenschaftswert für Mask-Eigenschaft.\n"
                            "Es muß mindestens einmal das Zeichen & oder # für Benutzereingaben "
                            "verwendet werden."));
    QCOMPARE(form.box->Text(), QStringLiteral("AB-DE"));

    form.box->setMask(QStringLiteral("##-####"));
    // A mask that is accepted sets MaxLength to its length, 7 for "##-####".
    QCOMPARE(form.box->MaxLength(), 7);

    // With AlwaysUpper a lower-case letter at a capital literal moves the caret.
    form.box->setMask(QStringLiteral("A#"));
    form.box->setAlwaysUpper(true);
    form.box->setSelStart(0);
    form.type(QStringLiteral("a"));
    // With AlwaysUpper, "a" counts as "A" at the literal and moves the caret to 1.
    QCOMPARE(form.box->SelStart(), 1);
    form.box->setAlwaysUpper(false);
    form.box->setSelStart(0);
    form.type(QStringLiteral("a"));
    // Without AlwaysUpper, "a" does not match the literal "A", and the caret stays at 0.
    QCOMPARE(form.box->SelStart(), 0);
}

void TestRoTextBox::userFormatWithoutMask()
{
    RoTextBoxForm form;
    form.box->setFormat(rsUser);
    form.box->setText(QString());
    form.box->setAlwaysUpper(true);
    form.type(QStringLiteral("ab1"));
    // Without a mask, a user field takes any character, and AlwaysUpper turns letters into
    // capitals.
    QCOMPARE(form.box->Text(), QStringLiteral("AB1"));
    form.leave();
    // Leaving a user field changes nothing.
    QCOMPARE(form.box->Text(), QStringLiteral("AB1"));
}

void TestRoTextBox::checkDateAndTime()
{
    AnsweringDialogs messages;
    roTextBox box;
    box.setFormat(rsDateShort);
    // Switching to the short date format turns "Text1" into the empty pattern "  .  ".
    QCOMPARE(box.Text(), QStringLiteral("  .  "));
    QVERIFY(!box.CheckDate()); // the completed "..yyyy" has day 0
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Ungültiges Datum"));
    QCOMPARE(messages.messages[0].icon, DialogService::Icon::Warning);

    box.setText(QStringLiteral("29.2"));
    // Checking "29.2" completes it with the current year, so the result depends on whether that
    // year has 29 days in February.
    const bool leapYear = DaysInMonth(2) == 29;
    QCOMPARE(box.CheckDate(), leapYear);
    QCOMPARE(box.Text(), QStringLiteral("29.2")); // checking changes nothing

    box.setFormat(rsDate);
    box.setText(QStringLiteral("  .  .    "));
    // A long date left completely empty passes the check.
    QVERIFY(box.CheckDate());

    messages.messages.clear();
    box.setFormat(rsTime);
    box.setText(QStringLiteral("1234"));
    QVERIFY(!box.CheckTime());
    box.setText(QStringLiteral("25:70"));
    // CheckTime accepts "25:70" without capping it, so only "1234" brought up a message.
    QVERIFY(box.CheckTime());
    QCOMPARE(box.Text(), QStringLiteral("25:70"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Ungültiges Zeit-Format"));
}

void TestRoTextBox::formatSetterAdjustsField()
{
    roTextBox box;
    QStringList announced;
    connect(&box, &roTextBox::propertyChanged, &box, [&](const QString &name) { announced << name; });
    box.setAlignment(rsZentriert);
    box.setFormat(rsCounter);
    // A counter format turns "Text1" into "0", and its MaxLength becomes 1.
    QCOMPARE(box.Text(), QStringLiteral("0"));
    QCOMPARE(box.Alignment(), rsRechts);
    QCOMPARE(box.MaxLength(), 1);
    box.setAlignment(rsLinks);
    // A counter keeps right alignment, whatever the Alignment setter is given.
    QCOMPARE(box.Alignment(), rsRechts);

    box.setFormat(rsDate);
    QCOMPARE(box.Alignment(), rsLinks);
    // A date field is aligned left, and its MaxLength is 10.
    QCOMPARE(box.MaxLength(), 10);
    box.setMaxLength(20);
    // The MaxLength setter cannot go past 10 in a date field.
    QCOMPARE(box.MaxLength(), 10);
    QVERIFY(announced.contains(QStringLiteral("Format")));
    QVERIFY(announced.contains(QStringLiteral("Alignment")));

    QVERIFY(box.setProperty("Format", 42)); // names no format: ignored
    QCOMPARE(box.Format(), rsDate);

    // An empty field, or a lone colon, is midnight in a time format.
    box.setFormat(rsText);
    box.setText(QString());
    box.setFormat(rsTime);
    // Even the short time format shows "00:00:00" for an empty field or a lone colon.
    QCOMPARE(box.Text(), QStringLiteral("00:00:00"));
    box.setFormat(rsText);
    box.setText(QStringLiteral(":"));
    box.setFormat(rsTimeShort);
    QCOMPARE(box.Text(), QStringLiteral("00:00:00"));

    box.setNachkomma(9);
    // Nachkomma is held between 0 and 5: 9 becomes 5, and -1 becomes 0.
    QCOMPARE(box.Nachkomma(), 5);
    box.setNachkomma(-1);
    QCOMPARE(box.Nachkomma(), 0);
}

void TestRoTextBox::minAndMaxSetters()
{
    roTextBox box;
    box.setFormat(rsCounter);
    box.setMaxLength(2); // the largest number the field can hold is 99
    QStringList announced;
    connect(&box, &roTextBox::propertyChanged, &box, [&](const QString &name) { announced << name; });
    box.setMin(5);
    // The text "0" lies below the new Min, so it is raised to 5.
    QCOMPARE(box.Text(), QStringLiteral("5"));
    box.setMax(3);
    // Max 3 pulls the text back down to 3.
    QCOMPARE(box.Text(), QStringLiteral("3"));
    // Each setter is announced once, in the order the setters were called.
    QCOMPARE(announced, (QStringList{QStringLiteral("Min"), QStringLiteral("Max")}));

    box.setMin(500); // does not fit the field: stored, text untouched, not announced
    QCOMPARE(box.Min(), 500);
    QCOMPARE(box.Text(), QStringLiteral("3"));
    QCOMPARE(announced.size(), 2);
}

void TestRoTextBox::layoutMinimumSizes()
{
    QWidget host;
    auto *box = new roTextBox(&host);
    host.show();
    box->resize(50, 10);
    // The height cannot go below 19 pixels, while a width of 50 is allowed.
    QCOMPARE(box->size(), QSize(50, 19));
    // The editor sits 3 pixels in from the left and top and 2 from the right and bottom: 50 − 5 =
    // 45 and 19 − 5 = 14.
    QCOMPARE(box->txBase()->geometry(), QRect(3, 3, 45, 14));

    // A visible button widens the minimum by its width less 2 pixels.
    box->setFormat(rsDate);
    box->setShowButton(true);
    box->resize(5, 30);
    // With a button of width 22, the minimum width becomes 27.
    QCOMPARE(box->size(), QSize(27, 30));
    box->resize(100, 30);
    // The editor gets 100 − 3 − 22 = 75 pixels, and so ends where the button starts, at 78.
    QCOMPARE(box->txBase()->geometry(), QRect(3, 3, 75, 25));
    auto *button = box->findChild<FieldButton *>(QStringLiteral("Picture1"));
    QVERIFY(button->isVisible());
    QCOMPARE(button->geometry(), QRect(78, 0, 22, 30)); // as high as the field
    QCOMPARE(button->face().bitmap, 1000);

    // Own pictures stand in only when both are set.
    QPixmap up(22, 19);
    up.fill(Qt::red);
    QPixmap down(22, 19);
    down.fill(Qt::blue);
    box->setPictureUp(up);
    // A Picture Up alone does not change the button's face.
    QCOMPARE(button->face().bitmap, 1000);
    box->setPictureDown(down);
    // Once Picture Down is set too, the face shows Picture Up, which paints red at (5, 5).
    QCOMPARE(button->face().own.toImage(), up.toImage());
    QCOMPARE(button->grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    box->setEnabled(false); // greyed
    // When disabled, the own picture is drawn differently, so the red pixel is gone.
    QVERIFY(button->grab().toImage().pixelColor(5, 5) != QColor(Qt::red));
    box->setEnabled(true);

    // Times never show a button, not even own pictures; counters always show the spin
    // button and never own pictures.
    box->setFormat(rsTime);
    // The time format hides the button, although ShowButton is still on.
    QVERIFY(!button->isVisible());
    box->setShowButton(false);
    box->setFormat(rsCounter);
    QVERIFY(button->isVisible());
    // The counter's button is 16 pixels wide, shows even with ShowButton off, and keeps its own
    // bitmap despite the pictures that are set.
    QCOMPARE(button->width(), 16);
    QCOMPARE(button->face().bitmap, 1099);
}

void TestRoTextBox::mouseEventsAndClick()
{
    RoTextBoxForm form;
    form.box->setText(QStringLiteral("Hallo Welt"));
    QStringList events;
    connect(form.box, &roTextBox::MouseDown, form.box, [&](short &button, short &shift, float &, float &) {
        events << QStringLiteral("down %1 %2").arg(button).arg(shift);
    });
    connect(form.box, &roTextBox::MouseUp, form.box, [&](short &button, short &, float &x, float &) {
        events << QStringLiteral("up %1").arg(button);
        QVERIFY(x > 0); // in twips
    });
    connect(form.box, &roTextBox::Click, form.box, [&] { events << QStringLiteral("click"); });
    connect(form.box, &roTextBox::DblClick, form.box, [&] { events << QStringLiteral("double"); });
    QWidget *surface = form.box->txBase()->mouseSurface();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 5));
    // A left click with Shift gives MouseDown with button 1 and shift 1, then MouseUp, then Click.
    QCOMPARE(events, (QStringList{"down 1 1", "up 1", "click"}));
    events.clear();
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(20, 5));
    // A double click also produces other events, so only the presence of DblClick is checked.
    QVERIFY(events.contains(QStringLiteral("double")));
}

void TestRoTextBox::lockedPasswordAndPaste()
{
    RoTextBoxForm form;
    form.box->setText(QStringLiteral("geheim"));
    form.box->setPasswordChar(QStringLiteral("*"));
    auto *line = qobject_cast<QLineEdit *>(form.editor());
    QVERIFY(line);
    // Each of the 6 characters is shown as the password character.
    QCOMPARE(line->displayText(), QStringLiteral("******"));
    form.box->setPasswordChar(QString());
    QCOMPARE(line->displayText(), QStringLiteral("geheim"));

    // Locked: nothing the user types changes the text, whichever way it would.
    form.box->setLocked(true);
    form.box->setSelStart(6);
    form.type(QStringLiteral("x"));
    form.box->setAlwaysUpper(true);
    form.type(QStringLiteral("x"));
    // While Locked, neither typing nor AlwaysUpper changes the text.
    QCOMPARE(form.box->Text(), QStringLiteral("geheim"));
    form.box->setFormat(rsUser);
    form.box->setMask(QStringLiteral("&&&&&&"));
    form.box->setSelStart(0);
    form.type(QStringLiteral("x"));
    form.key(Qt::Key_Delete);
    // Masked typing and Delete are held back by Locked as well.
    QCOMPARE(form.box->Text(), QStringLiteral("geheim"));
    form.box->setFormat(rsText);
    form.box->setAlwaysUpper(false);
    form.box->setLocked(false);

    // Pasting by key fills the field up to its maximum length and no further.
    form.box->setMaxLength(8);
    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    form.box->setSelStart(6);
    form.key(Qt::Key_V, Qt::ControlModifier);
    // "geheim" has 6 characters, so only "12" of the 5 pasted characters fit under MaxLength 8.
    QCOMPARE(form.box->Text(), QStringLiteral("geheim12"));
}

void TestRoTextBox::pasteFollowsTypingRules_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("alwaysUpper");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    const QString shiftInsert = QStringLiteral("Shift+Insert");
    const QString menu = QStringLiteral("menu");
    const QString ctrlV = QStringLiteral("Ctrl+V");
    // Letters in the clipboard are dropped, and the digits are pasted.
    QTest::newRow("numeric") << 4 << 0 << false << "1abc2" << shiftInsert << "12";
    QTest::newRow("numeric from the menu") << 4 << 0 << false << "1abc" << menu << "1";
    QTest::newRow("amount: point becomes comma") << 1 << 12 << false << "12.5x" << menu << "12,5";
    QTest::newRow("date: comma becomes point") << 2 << 10 << false << "1,5,01-" << shiftInsert << "1.5.01";
    // The point becomes a colon and the space is taken, but the letters of "Uhr" are refused.
    QTest::newRow("time") << 5 << 8 << false << "8.30 Uhr" << menu << "8:30 ";
    // The minus sign counts towards the length, so MaxLength 3 leaves "-12".
    QTest::newRow("counter within its length") << 7 << 3 << false << "-12345" << shiftInsert << "-12";
    QTest::newRow("text in capitals") << 0 << 0 << true << "abc" << menu << "ABC";
    QTest::newRow("text up to MaxLength") << 0 << 3 << false << "abcdef" << menu << "abc";
    // Only the clipboard's first line is pasted.
    QTest::newRow("text: the first line") << 0 << 0 << false << "eins\r\nzwei" << ctrlV << "eins";
    // In a numeric field Ctrl+V is refused like any other character, so nothing is pasted.
    QTest::newRow("Ctrl+V is no number") << 4 << 0 << false << "12" << ctrlV << "";
    // The letter is refused, and the dot comes from the mask "##.##" set for this row.
    QTest::newRow("mask position by position") << 8 << 0 << false << "12a34" << menu << "12.34";
    QTest::newRow("middle button") << 4 << 0 << false << "3x4" << "middle button" << "34";
}

void TestRoTextBox::pasteFollowsTypingRules()
{
    QFETCH(int, format);
    QFETCH(int, maxLength);
    QFETCH(bool, alwaysUpper);
    QFETCH(QString, clipboard);
    QFETCH(QString, how);
    QFETCH(QString, text);
    RoTextBoxForm form;
    form.box->setFormat(static_cast<rsFormat>(format));
    form.box->setMaxLength(maxLength);
    form.box->setAlwaysUpper(alwaysUpper);
    if (format == rsUser)
        form.box->setMask(QStringLiteral("##.##"));
    form.box->setText(QString());
    form.box->setSelStart(0);
    QGuiApplication::clipboard()->setText(clipboard);
    if (how == u"middle button") {
        // The selection that the middle button pastes, where the window system has one.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("This window system has no selection to paste with the middle button.");
        QGuiApplication::clipboard()->setText(clipboard, QClipboard::Selection);
        QTest::mouseClick(form.box->txBase()->mouseSurface(), Qt::MiddleButton, {}, QPoint(2, 5));
    } else if (how == u"Shift+Insert") {
        form.key(Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == u"Ctrl+V") {
        form.key(Qt::Key_V, Qt::ControlModifier);
    } else {
        // The field's context menu, asked for as a right click asks for it.
        QWidget *surface = form.box->txBase()->mouseSurface();
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), surface->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(surface, &request);
        QMenu *menu = nullptr;
        // QTRY_VERIFY waits until the menu has opened as the active popup.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        const QList<QAction *> entries = menu->actions();
        const auto paste = std::find_if(entries.begin(), entries.end(), [](const QAction *action) {
            return action->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != entries.end());
        menu->setActiveAction(*paste);
        // The entry is found by its text, made active and triggered with Return, as a user would
        // choose it.
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QCOMPARE(form.box->Text(), text);
}

void TestRoTextBox::sunkenFrame()
{
    QWidget host;
    auto *box = new roTextBox(&host);
    box->setBackColor(0x0000FF00); // green, the frame's innermost line
    box->resize(60, 21);
    host.show();
    const QImage frame = box->grab().toImage();
    const QPalette &palette = box->palette();
    const auto pixel = [&](int x, int y) { return frame.pixel(x, y); };
    // a and b are the last column and row of the 60 × 21 image.
    const int a = 59;
    const int b = 20;
    QCOMPARE(pixel(a, 0), palette.color(QPalette::Dark).rgb());      // top: button shadow
    QCOMPARE(pixel(0, b), palette.color(QPalette::Dark).rgb());      // left: button shadow
    QCOMPARE(pixel(a, b), palette.color(QPalette::Light).rgb());     // outer bottom right: highlight
    QCOMPARE(pixel(1, 1), palette.color(QPalette::Shadow).rgb());    // 3-D dark shadow
    // Inside the frame's lines, at x = 2, the back colour shows through.
    QCOMPARE(pixel(2, 10), QColor(0, 255, 0).rgb());                 // back colour
    QCOMPARE(pixel(a - 1, 10), palette.color(QPalette::Midlight).rgb()); // 3-D light
    QCOMPARE(pixel(30, b - 1), palette.color(QPalette::Midlight).rgb());
}

void TestRoTextBox::aboutBox()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info..."));
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("eMail:")));
    QVERIFY(texts.contains(QStringLiteral("Internet:")));
    QVERIFY(std::any_of(texts.begin(), texts.end(),
                        [](const QString &text) { return text.startsWith(QStringLiteral("Version ")); }));
    // An address marked as mail gets the "mailto:" prefix, and any other text is returned
    // unchanged.
    QCOMPARE(AboutDialog::linkTarget(QStringLiteral("a@b.example"), true), QStringLiteral("mailto:a@b.example"));
    QCOMPARE(AboutDialog::linkTarget(QStringLiteral("www.b.example"), false), QStringLiteral("www.b.example"));
}

QTEST_MAIN(TestRoTextBox)
#include "tst_rotextbox.moc"
