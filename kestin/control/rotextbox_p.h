// What a roTextBox keeps behind its public face: its parts, the values of its
// properties, its run-time state, and the routines that only the control itself calls.
// Not installed: programs see only roTextBox, so all of this may change in any release.
#pragma once

#include "kestin/control/fieldbutton.h"
#include "kestin/control/rotextbox.h"
#include "kestin/control/rotextboxdefaults.h"
#include "kestin/popups/popupwindow.h"
#include "kestin/rules/buttonrules.h"
#include "kestin/rules/inputmask.h"

#include <QClipboard>
#include <QPixmap>

#include <optional>

class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPainter;

namespace Kestin {

class TextBase;

class roTextBoxPrivate
{
public:
    explicit roTextBoxPrivate(roTextBox *control);

    // Key-down of the field: the mask keys, Ctrl with the keypad's plus or minus, F1 and
    // F10; KeyCode becomes 0 for consumed keys.
    void HandleKeyDown(short &keyCode, short &shift);
    // A typed character: filtered by format, or edited into the mask; 0 when refused
    // or when the control made the change itself.
    void HandleKeyPress(short &keyAscii);
    // Key preview: the control sees the keys, composed text and mouse events of its
    // editor before the editor does. True when the event must not reach the editor.
    bool previewKeyEvent(QKeyEvent *event);
    bool previewComposedText(QInputMethodEvent *event);
    bool previewMouseEvent(QObject *watched, QMouseEvent *event);
    // Text that arrives other than key by key (pasted, composed by an input method)
    // is typed character by character, through the same rules as typed keys.
    void typeText(const QString &text);
    void paste(QClipboard::Mode mode);
    void showContextMenu(QPoint globalPosition);
    void leaveField();
    void arriveInField(Qt::FocusReason reason);
    // Whether format 8 is in effect: a mask field with a mask. Without a mask a
    // format-8 field behaves as free text.
    bool isMasked() const;
    // text as the field shows it: laid on the mask in format 8.
    QString shownText(const QString &text) const;
    rsFormat effectiveFormat() const;
    void setInnerText(const QString &text);
    void applyAlignment();
    void applyColours();
    void applyPointer();
    void applyEnabled();
    void applyDragAndDrop();
    void SetupButton();
    ButtonFace ButtonPicture(std::optional<int> pressedAtRow = std::nullopt) const;
    void buttonMouseDown(Qt::MouseButton button, QPoint position);
    void buttonMouseMove(Qt::MouseButtons buttons, QPoint position);
    void buttonMouseUp(Qt::MouseButton button, QPoint position);
    void spin(bool up);
    // The button or F10: opens the format's pop-up, or raises ButtonClick when it is
    // switched off. True when the pop-up opened.
    bool openPopUpOrTellHost();
    bool isPopUpOn(PopUpKind kind) const;
    void OpenPopUp();
    void doubleClicked(QPoint globalPosition);
    void takePhrase(QString phrase);
    // Puts what a pop-up or the phrase menu gave into the field, with the caret at
    // caret (where the editor leaves it when negative), and raises MouseUp with all
    // four arguments 0 when that changed the text.
    void takeText(const QString &text, int caret = -1);
    PlacePopUpFunction besideField() const;
    void returnFocus();
    void layoutParts();
    void DrawBorder(QPainter &painter);
    int minimumHeightPixels() const;
    int minimumWidthPixels() const;
    int buttonAllowance() const;
    void announce(const char *persistedName);
    // Stores a value that only the control's own rules read and announces it; a value
    // the field already holds changes nothing and is not announced.
    template<typename T>
    void keep(T &field, const T &value, const char *persistedName);
    void select(int start, int length, const char *persistedName);

    roTextBox *const q;
    TextBase *txBase;
    FieldButton *picture1;
    QMenu *menuFloskel;

    rsFormat format = roTextBoxDefault::Format;
    int nachkomma = roTextBoxDefault::Nachkomma;
    int maxLength = roTextBoxDefault::MaxLength;
    qint32 min = roTextBoxDefault::Min;
    qint32 max = roTextBoxDefault::Max;
    InputMask mask{roTextBoxDefault::Mask};
    rsAlignment alignment = roTextBoxDefault::Alignment;
    bool autoSelect = roTextBoxDefault::AutoSelect;
    bool alwaysUpper = roTextBoxDefault::AlwaysUpper;
    bool popUpCalender = roTextBoxDefault::PopUpCalender;
    bool popUpCalculator = roTextBoxDefault::PopUpCalculator;
    bool popUpFloskel = roTextBoxDefault::PopUpFloskel;
    QString floskelFile = roTextBoxDefault::FloskelFile;
    bool floskelReplace = roTextBoxDefault::FloskelReplace;
    QString waehrung = roTextBoxDefault::Waehrung;
    QString euroFaktor = roTextBoxDefault::EuroFaktor;
    bool showButton = roTextBoxDefault::ShowButton;
    QPixmap pictureUp;
    QPixmap pictureDown;
    QString toolTipButton = roTextBoxDefault::ToolTipButton;
    QString helpFile = roTextBoxDefault::HelpFile;
    bool enabled = roTextBoxDefault::Enabled;
    uint backColor = roTextBoxDefault::BackColor;
    uint foreColor = roTextBoxDefault::ForeColor;
    int mousePointer = roTextBoxDefault::MousePointer;
    QPixmap mouseIcon;
    QString passwordChar = roTextBoxDefault::PasswordChar;
    QString linkTopic = roTextBoxDefault::LinkTopic;
    QString linkItem = roTextBoxDefault::LinkItem;
    int linkMode = roTextBoxDefault::LinkMode;
    int linkTimeout = roTextBoxDefault::LinkTimeout;
    int whatsThisHelpId = roTextBoxDefault::WhatsThisHelpID;
    int oleDragMode = roTextBoxDefault::OLEDragMode;
    int oleDropMode = roTextBoxDefault::OLEDropMode;

    // Run-time state.
    int savedSelStart = 0;
    int savedSelLength = 0;
    bool mouseFocus = false;
    bool buttonDown = false;
    bool noChangeEvent = false;
    bool inResize = false;
};

} // namespace Kestin
