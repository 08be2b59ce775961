// User masks without a window: rendering a text through a mask, caret movement and
// the overwrite editing of typed characters.
#include "kestin/rules/formatrules.h"
#include "kestin/rules/inputmask.h"

#include <QTest>

using namespace Kestin;

class TestInputMask : public QObject
{
    Q_OBJECT

private slots:
    void validity();
    void maskLetters();
    void applyMask_data();
    void applyMask();
    void caretMovement();
    void typing_data();
    void typing();
};

// Both refused masks contain none of '#', '?' or '&', while each accepted mask has at least one of
// them.
void TestInputMask::validity()
{
    QVERIFY(InputMask::isValidMask(QStringLiteral("##.##")));
    QVERIFY(InputMask::isValidMask(QStringLiteral("?")));
    QVERIFY(InputMask::isValidMask(QStringLiteral("x&")));
    QVERIFY(!InputMask::isValidMask(QStringLiteral("--")));
    QVERIFY(!InputMask::isValidMask(QString()));
}

// The blank counts as a mask letter alongside ASCII and several accented letters. Digits,
// punctuation and 'ñ' do not.
void TestInputMask::maskLetters()
{
    for (QChar c : QStringLiteral("aZäÖßÉû "))
        QVERIFY2(InputMask::IsMaskLetter(c), qPrintable(QString(c)));
    for (QChar c : QStringLiteral("1-.@ñ"))
        QVERIFY2(!InputMask::IsMaskLetter(c), qPrintable(QString(c)));
}

// Start is 1-based: start 1 with count 10 covers the whole date mask. Value characters keep their
// own positions, so in "01052001" the zeros at positions 3 and 6 fall on literals and are dropped,
// giving "01.52.01  ". Output stops at the mask's end, as the row starting at 5 with count 4
// yields one character. With no mask the value is returned unchanged.
void TestInputMask::applyMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty value") << "##.##.####" << "" << 1 << 10 << "  .  .    ";
    QTest::newRow("characters at literals dropped") << "?\?-??" << "ABCDE" << 1 << 5 << "AB-DE";
    QTest::newRow("position by position") << "##.##.####" << "01052001" << 1 << 10 << "01.52.01  ";
    QTest::newRow("part of the mask") << "##.##" << "" << 3 << 3 << ".  ";
    QTest::newRow("beyond the mask's end") << "##.##" << "x" << 5 << 4 << " ";
    QTest::newRow("no mask") << "" << "free" << 1 << 0 << "free";
}

void TestInputMask::applyMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, value);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, result);
    QCOMPARE(InputMask(mask).ApplyMask(value, start, count), result);
}

// The caret is a 0-based gap index. Moving forward from 1 lands on 3 because index 2 holds the
// '.', and at or past the end the caret stays where it is. Moving backward from 3 lands on 1,
// skipping the same literal.
void TestInputMask::caretMovement()
{
    const InputMask date(QStringLiteral("##.##.####"));
    const QList<int> next = {1, 3, 3, 4, 6, 6, 7, 8, 9, 10, 10, 11};
    for (int caret = 0; caret <= 11; ++caret)
        QCOMPARE(date.NextMaskPos(caret, 10), next[caret]);
    const QList<int> previous = {0, 0, 1, 1, 3, 4, 4, 6, 7, 8, 9};
    for (int caret = 0; caret <= 10; ++caret)
        QCOMPARE(date.PrevMaskPos(caret), previous[caret]);
    // Only literals before the caret: back to the start.
    QCOMPARE(InputMask(QStringLiteral("--#")).PrevMaskPos(2), 0);
}

// Typing overwrites the character under the caret, then skips any literal: '7' at gap 1 of "  .  "
// leaves the caret at 3. Typing a literal only moves past it, and '#' accepts a minus. Backspace
// blanks the placeholder before the caret, skipping literals, and a selection blanks only its
// placeholder positions. A letter in the mask that is not a placeholder, such as 'A', is a
// literal: a lower-case 'a' matches it only with AlwaysUpper.
void TestInputMask::typing_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("alwaysUpper");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("newCaret");

    const QString backspace(QChar(KeyAscii::Backspace));
    QTest::newRow("overwrite and jump the literal")
        << "##.##" << "  .  " << 1 << 0 << "7" << false << true << " 7.  " << 3;
    QTest::newRow("literal typed moves only")
        << "?\?-###" << "AB-   " << 2 << 0 << "-" << false << true << "AB-   " << 3;
    QTest::newRow("minus is input at #")
        << "?\?-###" << "AB-   " << 3 << 0 << "-" << false << true << "AB--  " << 4;
    QTest::newRow("letter refused at #")
        << "?\?-###" << "AB-   " << 3 << 0 << "x" << false << false << "AB-   " << 3;
    QTest::newRow("digit refused at ?")
        << "?\?-###" << "      " << 0 << 0 << "1" << false << false << "      " << 0;
    QTest::newRow("umlaut at ?")
        << "??" << "  " << 0 << 0 << "ä" << false << true << "ä " << 1;
    QTest::newRow("capital with AlwaysUpper")
        << "??" << "  " << 0 << 0 << "ä" << true << true << "Ä " << 1;
    QTest::newRow("control character refused at &")
        << "&&" << "  " << 0 << 0 << QString(QChar(1)) << false << false << "  " << 0;
    QTest::newRow("nothing beyond the end")
        << "##" << "12" << 2 << 0 << "3" << false << false << "12" << 2;
    QTest::newRow("backspace behind a literal")
        << "##.##" << "12.34" << 3 << 0 << backspace << false << true << "1 .34" << 1;
    QTest::newRow("backspace at the start")
        << "##.##" << "12.34" << 0 << 0 << backspace << false << true << "12.34" << 0;
    QTest::newRow("backspace over a selection keeps literals")
        << "##.##" << "12.34" << 1 << 4 << backspace << false << true << "1 .  " << 0;
    QTest::newRow("typing over a selection")
        << "##.##" << "12.34" << 0 << 5 << "9" << false << true << "9 .  " << 1;
    QTest::newRow("lower case at a capital literal, AlwaysUpper")
        << "A#" << "A " << 0 << 0 << "a" << true << true << "A " << 1;
    QTest::newRow("lower case at a capital literal")
        << "A#" << "A " << 0 << 0 << "a" << false << false << "A " << 0;
}

// For refused keys only the flag is compared, and text and caret are not checked. For accepted
// keys passOn must be false.
void TestInputMask::typing()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selection);
    QFETCH(QString, typed);
    QFETCH(bool, alwaysUpper);
    QFETCH(bool, accepted);
    QFETCH(QString, newText);
    QFETCH(int, newCaret);
    const InputMask::Edit edit =
        InputMask(mask).type(text, caret, selection, typed[0].unicode(), alwaysUpper);
    QCOMPARE(edit.accepted, accepted);
    if (!accepted)
        return;
    QVERIFY(!edit.passOn);
    QCOMPARE(edit.text, newText);
    QCOMPARE(edit.caret, newCaret);
}

QTEST_GUILESS_MAIN(TestInputMask)
#include "tst_inputmask.moc"
