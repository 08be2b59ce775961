// roTextBox's button, pop-ups and shortcut keys: the button's pictures and states, the
// spin button of counters, F10, Ctrl with the keypad's plus and minus, a double-click
// into the field, and what the pop-ups give back into the field. A locked field is
// read-only to the user here too: no pop-up, amount box or spin step changes it.
#include "kestin/control/rotextbox.h"

#include "kestin/control/textbase.h"
#include "kestin/popups/calculator.h"
#include "kestin/popups/calender.h"
#include "kestin/popups/eingabebox.h"
#include "kestin/popups/floskelbox.h"
#include "kestin/popups/phrasemenu.h"
#include "kestin/popups/popupplacement.h"
#include "kestin/rules/amounts.h"
#include "kestin/rules/formatrules.h"
#include "platform/keycodes.h"

#include <QMenu>

namespace Kestin {

namespace {

constexpr int SpinButtonWidth = 16;
constexpr int PopUpButtonWidth = 22;

} // namespace

// ---- the button ----

void roTextBox::SetupButton()
{
    const bool counter = m_format == rsCounter;
    const ButtonFace face = counter || m_showButton ? ButtonPicture() : ButtonFace();
    m_picture1->setFace(face);
    // The library's pictures are as high as the field; a picture of the host's own
    // keeps its height.
    const int pictureHeight = face.own.isNull() ? std::max(height(), ButtonHeight)
                                                : qRound(face.own.deviceIndependentSize().height());
    m_picture1->resize(counter ? SpinButtonWidth : PopUpButtonWidth, pictureHeight);
    m_picture1->setVisible(counter || (!face.isNull() && m_showButton));
    layoutParts();
}

// The button in its normal state, or pressed at pixel row pressedAtRow (where the spin
// button shows which half is pressed): the spin button in a counter; no button for a
// format without a pop-up (times), even with own pictures; else the own pictures when
// both are set, or the library's picture of the format.
ButtonFace roTextBox::ButtonPicture(std::optional<int> pressedAtRow) const
{
    const int number = ButtonBitmapNumber(m_format, pressedAtRow, m_picture1->height());
    if (number != 0 && m_format != rsCounter && !m_pictureUp.isNull() && !m_pictureDown.isNull())
        return {0, pressedAtRow ? m_pictureDown : m_pictureUp};
    return {number, {}};
}

void roTextBox::buttonMouseDown(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton || !isEnabled())
        return;
    m_buttonDown = true;
    m_picture1->setFace(ButtonPicture(position.y()));
}

void roTextBox::buttonMouseMove(Qt::MouseButtons buttons, QPoint position)
{
    // Without a tip of its own the button shows the control's.
    m_picture1->setToolTip(m_toolTipButton.isEmpty() ? toolTip() : m_toolTipButton);
    if (!isEnabled())
        return;
    if (buttons == Qt::NoButton && !m_buttonDown) {
        // The selection the field has while the pointer comes to the button, which it
        // gets back once the button has been clicked.
        m_savedSelStart = SelStart();
        m_savedSelLength = SelLength();
    } else if ((buttons & Qt::LeftButton) && m_buttonDown) {
        // Held down, the button looks pressed only while the pointer is over it.
        m_picture1->setFace(m_picture1->rect().contains(position) ? ButtonPicture(position.y())
                                                                  : ButtonPicture());
    }
}

// The button acts when it is released over it; released elsewhere it only comes up.
void roTextBox::buttonMouseUp(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton || !isEnabled())
        return;
    m_picture1->setFace(ButtonPicture());
    returnFocus();
    m_txBase->setSelection(m_savedSelStart, m_savedSelLength);
    m_buttonDown = false;
    if (!m_picture1->rect().contains(position))
        return;
    if (m_format == rsCounter)
        spin(position.y() < SpinSplit(m_picture1->height()));
    else
        openPopUpOrTellHost();
}

// One step of the counter; at its limit nothing happens, not even KeyUp.
void roTextBox::spin(bool up)
{
    if (Locked())
        return;
    const std::optional<QString> spun = SpunCounterText(Text(), up, m_min, m_max);
    if (!spun)
        return;
    setInnerText(*spun);
    short keyCode = 0;
    short shift = 0;
    emit KeyUp(keyCode, shift);
    returnFocus();
    m_txBase->setCaret(SelStart());
}

// ---- pop-ups ----

bool roTextBox::openPopUpOrTellHost()
{
    const PopUpKind kind = PopUpOfFormat(m_format);
    if (kind == PopUpKind::None)
        return false;
    if (!isPopUpOn(kind)) {
        emit ButtonClick();
        return false;
    }
    OpenPopUp();
    return true;
}

bool roTextBox::isPopUpOn(PopUpKind kind) const
{
    switch (kind) {
    case PopUpKind::Phrases: return m_popUpFloskel && !m_floskelFile.isEmpty();
    case PopUpKind::Calculator: return m_popUpCalculator;
    case PopUpKind::Calendar: return m_popUpCalender;
    case PopUpKind::None: break;
    }
    return false;
}

// Opens the format's pop-up beside the field and puts what it gives into the field. A
// cancelled pop-up, or one that gives what the field holds, changes nothing.
void roTextBox::OpenPopUp()
{
    if (Locked())
        return;
    switch (PopUpOfFormat(m_format)) {
    case PopUpKind::Phrases:
        if (m_floskelFile.isEmpty())
            return;
        if (const QString phrase = ShowFloskeln(m_floskelFile, Text()); !phrase.isEmpty())
            takePhrase(phrase);
        break;
    case PopUpKind::Calculator:
        if (const QString result = ShowTaschenrechner(Text()); !result.isEmpty())
            takeText(FormatBetrag(result, m_nachkomma));
        break;
    case PopUpKind::Calendar:
        // A short date opens on its day in the current year, as it is checked.
        if (QString date = ShowKalender(DateToCheck(m_format, Text())); !date.isEmpty()) {
            if (m_maxLength > 0)
                date.truncate(m_maxLength);
            takeText(date);
        }
        break;
    case PopUpKind::None:
        break;
    }
}

void roTextBox::takePhrase(QString phrase)
{
    if (Locked())
        return;
    if (m_alwaysUpper)
        phrase = Capitals(phrase);
    const PhraseInField inField =
        TextWithPhrase(Text(), SelStart(), SelLength(), phrase, m_floskelReplace, m_maxLength);
    takeText(inField.text, inField.caret);
}

void roTextBox::takeText(const QString &text, int caret)
{
    const QString shown = shownText(text);
    if (shown == Text())
        return;
    setInnerText(shown);
    if (caret >= 0)
        m_txBase->setCaret(caret);
    // Hosts that follow the text by the mouse hear of the change.
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
    emit MouseUp(button, shift, x, y);
}

PlacePopUpFunction roTextBox::besideField() const
{
    return [field = m_txBase](QWidget *popup) { PlacePopUp(popup, field); };
}

// The focus comes back to the field without selecting its text as a whole: it does not
// arrive by keyboard.
void roTextBox::returnFocus()
{
    m_mouseFocus = true;
    m_txBase->editor()->setFocus(Qt::OtherFocusReason);
    m_mouseFocus = false;
}

QString roTextBox::ShowKalender(const QString &Datum)
{
    const QString date = Kestin::ShowKalender(m_txBase, Datum);
    returnFocus();
    return date;
}

QString roTextBox::ShowTaschenrechner(const QString &Wert)
{
    const QString result = Kestin::ShowTaschenrechner(m_txBase, Wert, m_waehrung, m_nachkomma, m_euroFaktor);
    returnFocus();
    return result;
}

QString roTextBox::ShowFloskeln(const QString &Datei, const QString &Dummy)
{
    const QString phrase = Kestin::ShowFloskeln(this, Datei, Dummy, besideField());
    returnFocus();
    return phrase;
}

void roTextBox::AddBetrag(bool Subtract)
{
    if (Locked())
        return;
    const BetragKind kind = m_format == rsCurrency ? BetragKind::Amount(m_nachkomma) : BetragKind::WholeNumber();
    if (const std::optional<QString> sum = AddBetragWithBox(this, Text(), kind, m_maxLength, Subtract, besideField()))
        setInnerText(shownText(*sum));
    returnFocus();
}

// A double-click offers the phrase menu, or acts as F10 where the format has another
// pop-up; the host hears of it only where no pop-up answers.
void roTextBox::doubleClicked(QPoint globalPosition)
{
    const PopUpKind kind = PopUpOfFormat(m_format);
    if (kind == PopUpKind::Phrases && isPopUpOn(kind)) {
        if (Locked())
            return;
        if (LoadPhraseMenu(*m_menuFloskel, m_floskelFile, this)) {
            m_txBase->setCaret(SelStart() + SelLength());
            m_menuFloskel->popup(globalPosition);
            return;
        }
    } else if (kind != PopUpKind::None && isPopUpOn(kind)) {
        short keyCode = VirtualKey::F10;
        short shift = 0;
        HandleKeyDown(keyCode, shift);
        return;
    }
    emit DblClick();
}

// ---- keys ----

void roTextBox::HandleKeyDown(short &keyCode, short &shift)
{
    switch (keyCode) {
    case VirtualKey::Left:
    case VirtualKey::Right:
        if (shift == 0 && isMasked()) {
            const int caret = SelStart();
            m_txBase->setCaret(keyCode == VirtualKey::Left ? m_mask.PrevMaskPos(caret)
                                                           : m_mask.NextMaskPos(caret, Text().size()));
            keyCode = 0;
        }
        break;
    case VirtualKey::Delete:
        if (isMasked()) {
            keyCode = 0;
            if (SelLength() == 0)
                m_txBase->setCaret(SelStart() + 1);
            short backspace = KeyAscii::Backspace;
            HandleKeyPress(backspace);
        }
        break;
    case VirtualKey::Add:
    case VirtualKey::Subtract:
        if (shift == ShiftMask::Ctrl) {
            const bool subtract = keyCode == VirtualKey::Subtract;
            keyCode = 0;
            AddBetrag(subtract);
        }
        break;
    case VirtualKey::F1:
        // Help is the host's: it hears of F1 with the key already consumed.
        keyCode = 0;
        emit KeyDown(keyCode, shift);
        break;
    case VirtualKey::F10:
        if (shift == 0 && openPopUpOrTellHost())
            keyCode = 0;
        break;
    default:
        break;
    }
    if (keyCode != 0)
        emit KeyDown(keyCode, shift);
}

} // namespace Kestin
