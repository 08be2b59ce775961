// roTextBox's button, pop-ups and shortcut keys: the button's pictures and states, the
// spin button of counters, F10, Ctrl with the keypad's plus and minus, a double-click
// into the field, and what the pop-ups give back into the field. A locked field is
// read-only to the user here too: no pop-up, amount box or spin step changes it.
#include "kestin/control/rotextbox_p.h"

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

void roTextBoxPrivate::SetupButton()
{
    const bool counter = format == rsCounter;
    const ButtonFace face = counter || showButton ? ButtonPicture() : ButtonFace();
    picture1->setFace(face);
    // The library's pictures are as high as the field; a picture of the host's own
    // keeps its height.
    const int pictureHeight = face.own.isNull() ? std::max(q->height(), ButtonHeight)
                                                : qRound(face.own.deviceIndependentSize().height());
    picture1->resize(counter ? SpinButtonWidth : PopUpButtonWidth, pictureHeight);
    picture1->setVisible(counter || (!face.isNull() && showButton));
    layoutParts();
}

// The button in its normal state, or pressed at pixel row pressedAtRow (where the spin
// button shows which half is pressed): the spin button in a counter; no button for a
// format without a pop-up (times), even with own pictures; else the own pictures when
// both are set, or the library's picture of the format.
ButtonFace roTextBoxPrivate::ButtonPicture(std::optional<int> pressedAtRow) const
{
    const int number = ButtonBitmapNumber(format, pressedAtRow, picture1->height());
    if (number != 0 && format != rsCounter && !pictureUp.isNull() && !pictureDown.isNull())
        return {0, pressedAtRow ? pictureDown : pictureUp};
    return {number, {}};
}

void roTextBoxPrivate::buttonMouseDown(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton || !q->isEnabled())
        return;
    buttonDown = true;
    picture1->setFace(ButtonPicture(position.y()));
}

void roTextBoxPrivate::buttonMouseMove(Qt::MouseButtons buttons, QPoint position)
{
    // Without a tip of its own the button shows the control's.
    picture1->setToolTip(toolTipButton.isEmpty() ? q->toolTip() : toolTipButton);
    if (!q->isEnabled())
        return;
    if (buttons == Qt::NoButton && !buttonDown) {
        // The selection the field has while the pointer comes to the button, which it
        // gets back once the button has been clicked.
        savedSelStart = q->SelStart();
        savedSelLength = q->SelLength();
    } else if ((buttons & Qt::LeftButton) && buttonDown) {
        // Held down, the button looks pressed only while the pointer is over it.
        picture1->setFace(picture1->rect().contains(position) ? ButtonPicture(position.y())
                                                                  : ButtonPicture());
    }
}

// The button acts when it is released over it; released elsewhere it only comes up.
void roTextBoxPrivate::buttonMouseUp(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton || !q->isEnabled())
        return;
    picture1->setFace(ButtonPicture());
    returnFocus();
    txBase->setSelection(savedSelStart, savedSelLength);
    buttonDown = false;
    if (!picture1->rect().contains(position))
        return;
    if (format == rsCounter)
        spin(position.y() < SpinSplit(picture1->height()));
    else
        openPopUpOrTellHost();
}

// One step of the counter; at its limit nothing happens, not even KeyUp.
void roTextBoxPrivate::spin(bool up)
{
    if (q->Locked())
        return;
    const std::optional<QString> spun = SpunCounterText(q->Text(), up, min, max);
    if (!spun)
        return;
    setInnerText(*spun);
    short keyCode = 0;
    short shift = 0;
    emit q->KeyUp(keyCode, shift);
    returnFocus();
    txBase->setCaret(q->SelStart());
}

// ---- pop-ups ----

bool roTextBoxPrivate::openPopUpOrTellHost()
{
    const PopUpKind kind = PopUpOfFormat(format);
    if (kind == PopUpKind::None)
        return false;
    if (!isPopUpOn(kind)) {
        emit q->ButtonClick();
        return false;
    }
    OpenPopUp();
    return true;
}

bool roTextBoxPrivate::isPopUpOn(PopUpKind kind) const
{
    switch (kind) {
    case PopUpKind::Phrases: return popUpFloskel && !floskelFile.isEmpty();
    case PopUpKind::Calculator: return popUpCalculator;
    case PopUpKind::Calendar: return popUpCalender;
    case PopUpKind::None: break;
    }
    return false;
}

// Opens the format's pop-up beside the field and puts what it gives into the field. A
// cancelled pop-up, or one that gives what the field holds, changes nothing.
void roTextBoxPrivate::OpenPopUp()
{
    if (q->Locked())
        return;
    switch (PopUpOfFormat(format)) {
    case PopUpKind::Phrases:
        if (floskelFile.isEmpty())
            return;
        if (const QString phrase = q->ShowFloskeln(floskelFile, q->Text()); !phrase.isEmpty())
            takePhrase(phrase);
        break;
    case PopUpKind::Calculator:
        if (const QString result = q->ShowTaschenrechner(q->Text()); !result.isEmpty())
            takeText(FormatBetrag(result, nachkomma));
        break;
    case PopUpKind::Calendar:
        // A short date opens on its day in the current year, as it is checked.
        if (QString date = q->ShowKalender(DateToCheck(format, q->Text())); !date.isEmpty()) {
            if (maxLength > 0)
                date.truncate(maxLength);
            takeText(date);
        }
        break;
    case PopUpKind::None:
        break;
    }
}

void roTextBoxPrivate::takePhrase(QString phrase)
{
    if (q->Locked())
        return;
    if (alwaysUpper)
        phrase = Capitals(phrase);
    const PhraseInField inField =
        TextWithPhrase(q->Text(), q->SelStart(), q->SelLength(), phrase, floskelReplace, maxLength);
    takeText(inField.text, inField.caret);
}

void roTextBoxPrivate::takeText(const QString &text, int caret)
{
    const QString shown = shownText(text);
    if (shown == q->Text())
        return;
    setInnerText(shown);
    if (caret >= 0)
        txBase->setCaret(caret);
    // Hosts that follow the text by the mouse hear of the change.
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
    emit q->MouseUp(button, shift, x, y);
}

PlacePopUpFunction roTextBoxPrivate::besideField() const
{
    return [field = txBase](QWidget *popup) { PlacePopUp(popup, field); };
}

// The focus comes back to the field without selecting its text as a whole: it does not
// arrive by keyboard.
void roTextBoxPrivate::returnFocus()
{
    mouseFocus = true;
    txBase->editor()->setFocus(Qt::OtherFocusReason);
    mouseFocus = false;
}

QString roTextBox::ShowKalender(const QString &Datum)
{
    const QString date = Kestin::ShowKalender(d->txBase, Datum);
    d->returnFocus();
    return date;
}

QString roTextBox::ShowTaschenrechner(const QString &Wert)
{
    const QString result = Kestin::ShowTaschenrechner(d->txBase, Wert, d->waehrung, d->nachkomma, d->euroFaktor);
    d->returnFocus();
    return result;
}

QString roTextBox::ShowFloskeln(const QString &Datei, const QString &Dummy)
{
    const QString phrase = Kestin::ShowFloskeln(this, Datei, Dummy, d->besideField());
    d->returnFocus();
    return phrase;
}

void roTextBox::AddBetrag(bool Subtract)
{
    if (Locked())
        return;
    const BetragKind kind = d->format == rsCurrency ? BetragKind::Amount(d->nachkomma) : BetragKind::WholeNumber();
    if (const std::optional<QString> sum = AddBetragWithBox(this, Text(), kind, d->maxLength, Subtract, d->besideField()))
        d->setInnerText(d->shownText(*sum));
    d->returnFocus();
}

// A double-click offers the phrase menu, or acts as F10 where the format has another
// pop-up; the host hears of it only where no pop-up answers.
void roTextBoxPrivate::doubleClicked(QPoint globalPosition)
{
    const PopUpKind kind = PopUpOfFormat(format);
    if (kind == PopUpKind::Phrases && isPopUpOn(kind)) {
        if (q->Locked())
            return;
        if (LoadPhraseMenu(*menuFloskel, floskelFile, q)) {
            txBase->setCaret(q->SelStart() + q->SelLength());
            menuFloskel->popup(globalPosition);
            return;
        }
    } else if (kind != PopUpKind::None && isPopUpOn(kind)) {
        short keyCode = VirtualKey::F10;
        short shift = 0;
        HandleKeyDown(keyCode, shift);
        return;
    }
    emit q->DblClick();
}

// ---- keys ----

void roTextBoxPrivate::HandleKeyDown(short &keyCode, short &shift)
{
    switch (keyCode) {
    case VirtualKey::Left:
    case VirtualKey::Right:
        if (shift == 0 && isMasked()) {
            const int caret = q->SelStart();
            txBase->setCaret(keyCode == VirtualKey::Left ? mask.PrevMaskPos(caret)
                                                           : mask.NextMaskPos(caret, q->Text().size()));
            keyCode = 0;
        }
        break;
    case VirtualKey::Delete:
        if (isMasked()) {
            keyCode = 0;
            if (q->SelLength() == 0)
                txBase->setCaret(q->SelStart() + 1);
            short backspace = KeyAscii::Backspace;
            HandleKeyPress(backspace);
        }
        break;
    case VirtualKey::Add:
    case VirtualKey::Subtract:
        if (shift == ShiftMask::Ctrl) {
            const bool subtract = keyCode == VirtualKey::Subtract;
            keyCode = 0;
            q->AddBetrag(subtract);
        }
        break;
    case VirtualKey::F1:
        // Help is the host's: it hears of F1 with the key already consumed.
        keyCode = 0;
        emit q->KeyDown(keyCode, shift);
        break;
    case VirtualKey::F10:
        if (shift == 0 && openPopUpOrTellHost())
            keyCode = 0;
        break;
    default:
        break;
    }
    if (keyCode != 0)
        emit q->KeyDown(keyCode, shift);
}

} // namespace Kestin
