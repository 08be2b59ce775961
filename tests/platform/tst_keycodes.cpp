// Qt key events as virtual-key codes and the Shift/Ctrl/Alt mask.
#include "platform/keycodes.h"

#include <QKeyEvent>
#include <QTest>

class TestKeyCodes : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void masks();
};

void TestKeyCodes::codes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");
    // F1 gives 112 and F10 gives 121, so the function keys are expected to run on in order, one
    // code per key.
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
    QTest::newRow("F10") << int(Qt::Key_F10) << false << 121;
    // The keypad flag decides the code for the same Qt key: keypad minus gives 109, while the
    // minus on the main keys gives 189.
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << 107;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << 109;
    QTest::newRow("main minus") << int(Qt::Key_Minus) << false << 189;
    // Keypad 5 gives 101, but main-row 5 gives 53, which is the character code of '5', just as the
    // letter C gives 67, the code of 'C'.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << true << 101;
    QTest::newRow("main 5") << int(Qt::Key_5) << false << 53;
    QTest::newRow("letter") << int(Qt::Key_C) << false << 67;
    QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
    QTest::newRow("Right") << int(Qt::Key_Right) << false << 39;
    QTest::newRow("Up") << int(Qt::Key_Up) << false << 38;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << false << 33;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << false << 34;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << 46;
    // Delete and Enter are the exceptions: each gives the same code with or without the keypad
    // flag.
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << true << 46;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 27;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << 8;
    // A key with no code maps to 0 rather than failing, in both overloads.
    QTest::newRow("unknown") << int(Qt::Key_LaunchMail) << false << 0;
}

void TestKeyCodes::codes()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    // Each row is checked through both overloads, the key with a flag and a QKeyEvent, so the two
    // must agree.
    QCOMPARE(virtualKeyCode(key, keypad), code);
    // The event overload can learn about the keypad only from KeypadModifier, so the flag is
    // passed as that modifier here.
    const QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(virtualKeyCode(event), code);
}

void TestKeyCodes::masks()
{
    // The mask is a sum of bits, Shift 1, Control 2 and Alt 4, so all three together give 1 + 2 +
    // 4 = 7.
    QCOMPARE(modifierMask(Qt::NoModifier), 0);
    QCOMPARE(modifierMask(Qt::ShiftModifier), 1);
    QCOMPARE(modifierMask(Qt::ControlModifier), 2);
    QCOMPARE(modifierMask(Qt::AltModifier), 4);
    // Modifiers outside the three, such as the keypad flag, add nothing: Control with keypad stays
    // 2.
    QCOMPARE(modifierMask(Qt::ControlModifier | Qt::KeypadModifier), 2);
    QCOMPARE(modifierMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

QTEST_GUILESS_MAIN(TestKeyCodes)
#include "tst_keycodes.moc"
