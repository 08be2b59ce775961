// roTextBox: the input field that a host form places instead of a plain text box. One
// text field (txBase) in a drawn sunken frame, with an input format that decides which
// typed keys it accepts and how its text is completed when the field is left, user
// masks, and a button at its right edge. The button, F10 and a double-click open the
// format's pop-up beside the field (the phrase list, the calculator, the calendar), a
// counter's button counts up and down, and Ctrl with the keypad's plus or minus key
// adds an amount to the field or subtracts it. Properties are Qt properties named as
// the hosts know them; events are signals whose arguments a connected host may change
// (what it leaves in KeyCode or KeyAscii is what the control goes on with). Connect to
// the key and mouse events with direct connections. A host keeps the control's
// settings in a property bag (HostedControl).
#pragma once

#include "kestin/control/fieldbutton.h"
#include "kestin/control/rotextboxdefaults.h"
#include "kestin/popups/popupwindow.h"
#include "kestin/rules/buttonrules.h"
#include "kestin/rules/inputmask.h"
#include "kestin/rules/kestinenums.h"
#include "platform/hostedcontrol.h"

#include <QClipboard>
#include <QPixmap>
#include <QWidget>

class QMenu;

namespace Kestin {

class TextBase;

class roTextBox : public QWidget, public HostedControl
{
    Q_OBJECT
    Q_INTERFACES(HostedControl)
    Q_PROPERTY(Kestin::rsFormat Format READ Format WRITE setFormat)
    Q_PROPERTY(int Nachkomma READ Nachkomma WRITE setNachkomma)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(QString Mask READ Mask WRITE setMask)
    // After the format and its limits: a form sets its properties in this order, and the
    // text is only valid for the format it was typed in.
    Q_PROPERTY(QString Text READ Text WRITE setText NOTIFY Change USER true)
    Q_PROPERTY(Kestin::rsAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE setMultiLine)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)
    Q_PROPERTY(bool AlwaysUpper READ AlwaysUpper WRITE setAlwaysUpper)
    Q_PROPERTY(bool PopUpCalender READ PopUpCalender WRITE setPopUpCalender)
    Q_PROPERTY(bool PopUpCalculator READ PopUpCalculator WRITE setPopUpCalculator)
    Q_PROPERTY(bool PopUpFloskel READ PopUpFloskel WRITE setPopUpFloskel)
    Q_PROPERTY(QString FloskelFile READ FloskelFile WRITE setFloskelFile)
    Q_PROPERTY(bool FloskelReplace READ FloskelReplace WRITE setFloskelReplace)
    Q_PROPERTY(QString Waehrung READ Waehrung WRITE setWaehrung)
    Q_PROPERTY(QString EuroFaktor READ EuroFaktor WRITE setEuroFaktor)
    Q_PROPERTY(bool ShowButton READ ShowButton WRITE setShowButton)
    Q_PROPERTY(QPixmap PictureUp READ PictureUp WRITE setPictureUp)
    Q_PROPERTY(QPixmap PictureDown READ PictureDown WRITE setPictureDown)
    Q_PROPERTY(QString ToolTipButton READ ToolTipButton WRITE setToolTipButton)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE setHelpFile)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledFlag)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ font WRITE setFontProperty)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart STORED false)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength STORED false)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText STORED false)
    Q_PROPERTY(QString LinkTopic READ LinkTopic WRITE setLinkTopic)
    Q_PROPERTY(QString LinkItem READ LinkItem WRITE setLinkItem)
    Q_PROPERTY(int LinkMode READ LinkMode WRITE setLinkMode)
    Q_PROPERTY(int LinkTimeout READ LinkTimeout WRITE setLinkTimeout)
    Q_PROPERTY(int WhatsThisHelpID READ WhatsThisHelpID WRITE setWhatsThisHelpID)
    Q_PROPERTY(int OLEDragMode READ OLEDragMode WRITE setOLEDragMode)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(qulonglong hwnd READ hwnd STORED false)
    Q_PROPERTY(int BorderStyle READ BorderStyle STORED false)
    Q_PROPERTY(int ScrollBars READ ScrollBars STORED false)
    Q_PROPERTY(bool HideSelection READ HideSelection STORED false)
    Q_PROPERTY(int Appearance READ Appearance STORED false)

public:
    explicit roTextBox(QWidget *parent = nullptr);
    ~roTextBox() override;

    QString Text() const;
    void setText(const QString &text);
    rsFormat Format() const { return m_format; }
    void setFormat(rsFormat format);
    int Nachkomma() const { return m_nachkomma; }
    void setNachkomma(int decimals);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);
    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    QString Mask() const { return m_mask.mask(); }
    void setMask(const QString &mask);
    rsAlignment Alignment() const { return m_alignment; }
    void setAlignment(rsAlignment alignment);
    bool MultiLine() const;
    void setMultiLine(bool multiLine);
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on);
    bool AlwaysUpper() const { return m_alwaysUpper; }
    void setAlwaysUpper(bool on);
    bool PopUpCalender() const { return m_popUpCalender; }
    void setPopUpCalender(bool on);
    bool PopUpCalculator() const { return m_popUpCalculator; }
    void setPopUpCalculator(bool on);
    bool PopUpFloskel() const { return m_popUpFloskel; }
    void setPopUpFloskel(bool on);
    QString FloskelFile() const { return m_floskelFile; }
    void setFloskelFile(const QString &path);
    bool FloskelReplace() const { return m_floskelReplace; }
    void setFloskelReplace(bool on);
    // The currency label "Währung" handed to the calculator.
    QString Waehrung() const { return m_waehrung; }
    void setWaehrung(const QString &currency);
    QString EuroFaktor() const { return m_euroFaktor; }
    void setEuroFaktor(const QString &factor);
    bool ShowButton() const { return m_showButton; }
    void setShowButton(bool on);
    QPixmap PictureUp() const { return m_pictureUp; }
    void setPictureUp(const QPixmap &picture);
    QPixmap PictureDown() const { return m_pictureDown; }
    void setPictureDown(const QPixmap &picture);
    QString ToolTipButton() const { return m_toolTipButton; }
    void setToolTipButton(const QString &toolTip);
    QString HelpFile() const { return m_helpFile; }
    void setHelpFile(const QString &path);
    bool Enabled() const { return m_enabled; }
    void setEnabledFlag(bool enabled);
    uint BackColor() const { return m_backColor; }
    void setBackColor(uint oleColor);
    uint ForeColor() const { return m_foreColor; }
    void setForeColor(uint oleColor);
    void setFontProperty(const QFont &font);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    bool Locked() const;
    void setLocked(bool locked);
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString &character);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);
    QString LinkTopic() const { return m_linkTopic; }
    void setLinkTopic(const QString &topic);
    QString LinkItem() const { return m_linkItem; }
    void setLinkItem(const QString &item);
    int LinkMode() const { return m_linkMode; }
    void setLinkMode(int mode);
    int LinkTimeout() const { return m_linkTimeout; }
    void setLinkTimeout(int timeout);
    int WhatsThisHelpID() const { return m_whatsThisHelpId; }
    void setWhatsThisHelpID(int id);
    int OLEDragMode() const { return m_oleDragMode; }
    void setOLEDragMode(int mode);
    int OLEDropMode() const { return m_oleDropMode; }
    void setOLEDropMode(int mode);
    qulonglong hwnd() const;
    int BorderStyle() const { return 0; }
    int ScrollBars() const { return 0; }
    bool HideSelection() const { return true; }
    int Appearance() const { return 1; }

    // The inner field, for hosts and tests that need the widget that has the focus.
    TextBase *txBase() const { return m_txBase; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // HostedControl: a new control starts from the defaults; a saved one takes its
    // values as stored, without the setters' clamping and conversions.
    void initProperties() override;
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

public slots:
    void Refresh();
    // True when the field holds a valid date or none; shows a message otherwise.
    bool CheckDate();
    // True when the field holds a valid time or none; shows a message otherwise.
    bool CheckTime();
    void ShowAboutBox();
    // The pop-ups, shown beside the field. Each gives what was chosen ("" when nothing
    // was) and leaves the field as it is: the calendar opened on Datum (today when
    // empty), the calculator on Wert ("0" when empty), the phrase list of the phrase
    // file Datei with the phrase equal to Dummy selected.
    QString ShowKalender(const QString &Datum = QString());
    QString ShowTaschenrechner(const QString &Wert = QString());
    QString ShowFloskeln(const QString &Datei, const QString &Dummy = QString());
    // Asks in the amount box for an amount and adds it to the field's value, or
    // subtracts it: with the field's decimals in an amount field, whole numbers in
    // every other. Cancelled, or out of range, the field stays as it is.
    void AddBetrag(bool Subtract = false);

signals:
    void Click();
    void DblClick();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseMove(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);
    void Change();
    void ButtonClick();
    // A persisted property changed, so the host's saved form is out of date.
    void propertyChanged(const QString &persistedName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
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

    TextBase *m_txBase;
    FieldButton *m_picture1;
    QMenu *m_menuFloskel;

    rsFormat m_format = roTextBoxDefault::Format;
    int m_nachkomma = roTextBoxDefault::Nachkomma;
    int m_maxLength = roTextBoxDefault::MaxLength;
    qint32 m_min = roTextBoxDefault::Min;
    qint32 m_max = roTextBoxDefault::Max;
    InputMask m_mask{roTextBoxDefault::Mask};
    rsAlignment m_alignment = roTextBoxDefault::Alignment;
    bool m_autoSelect = roTextBoxDefault::AutoSelect;
    bool m_alwaysUpper = roTextBoxDefault::AlwaysUpper;
    bool m_popUpCalender = roTextBoxDefault::PopUpCalender;
    bool m_popUpCalculator = roTextBoxDefault::PopUpCalculator;
    bool m_popUpFloskel = roTextBoxDefault::PopUpFloskel;
    QString m_floskelFile = roTextBoxDefault::FloskelFile;
    bool m_floskelReplace = roTextBoxDefault::FloskelReplace;
    QString m_waehrung = roTextBoxDefault::Waehrung;
    QString m_euroFaktor = roTextBoxDefault::EuroFaktor;
    bool m_showButton = roTextBoxDefault::ShowButton;
    QPixmap m_pictureUp;
    QPixmap m_pictureDown;
    QString m_toolTipButton = roTextBoxDefault::ToolTipButton;
    QString m_helpFile = roTextBoxDefault::HelpFile;
    bool m_enabled = roTextBoxDefault::Enabled;
    uint m_backColor = roTextBoxDefault::BackColor;
    uint m_foreColor = roTextBoxDefault::ForeColor;
    int m_mousePointer = roTextBoxDefault::MousePointer;
    QPixmap m_mouseIcon;
    QString m_passwordChar = roTextBoxDefault::PasswordChar;
    QString m_linkTopic = roTextBoxDefault::LinkTopic;
    QString m_linkItem = roTextBoxDefault::LinkItem;
    int m_linkMode = roTextBoxDefault::LinkMode;
    int m_linkTimeout = roTextBoxDefault::LinkTimeout;
    int m_whatsThisHelpId = roTextBoxDefault::WhatsThisHelpID;
    int m_oleDragMode = roTextBoxDefault::OLEDragMode;
    int m_oleDropMode = roTextBoxDefault::OLEDropMode;

    // Run-time state.
    int m_savedSelStart = 0;
    int m_savedSelLength = 0;
    bool m_mouseFocus = false;
    bool m_buttonDown = false;
    bool m_noChangeEvent = false;
    bool m_inResize = false;
};

} // namespace Kestin
