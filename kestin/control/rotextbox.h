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

#include "kestin/rules/kestinenums.h"
#include "platform/hostedcontrol.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Kestin {

class TextBase;
class roTextBoxPrivate;

class KESTIN_EXPORT roTextBox : public QWidget, public HostedControl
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
    rsFormat Format() const;
    void setFormat(rsFormat format);
    int Nachkomma() const;
    void setNachkomma(int decimals);
    int MaxLength() const;
    void setMaxLength(int maxLength);
    int Min() const;
    void setMin(int min);
    int Max() const;
    void setMax(int max);
    QString Mask() const;
    void setMask(const QString &mask);
    rsAlignment Alignment() const;
    void setAlignment(rsAlignment alignment);
    bool MultiLine() const;
    void setMultiLine(bool multiLine);
    bool AutoSelect() const;
    void setAutoSelect(bool on);
    bool AlwaysUpper() const;
    void setAlwaysUpper(bool on);
    bool PopUpCalender() const;
    void setPopUpCalender(bool on);
    bool PopUpCalculator() const;
    void setPopUpCalculator(bool on);
    bool PopUpFloskel() const;
    void setPopUpFloskel(bool on);
    QString FloskelFile() const;
    void setFloskelFile(const QString &path);
    bool FloskelReplace() const;
    void setFloskelReplace(bool on);
    // The currency label "Währung" handed to the calculator.
    QString Waehrung() const;
    void setWaehrung(const QString &currency);
    QString EuroFaktor() const;
    void setEuroFaktor(const QString &factor);
    bool ShowButton() const;
    void setShowButton(bool on);
    QPixmap PictureUp() const;
    void setPictureUp(const QPixmap &picture);
    QPixmap PictureDown() const;
    void setPictureDown(const QPixmap &picture);
    QString ToolTipButton() const;
    void setToolTipButton(const QString &toolTip);
    QString HelpFile() const;
    void setHelpFile(const QString &path);
    bool Enabled() const;
    void setEnabledFlag(bool enabled);
    uint BackColor() const;
    void setBackColor(uint oleColor);
    uint ForeColor() const;
    void setForeColor(uint oleColor);
    void setFontProperty(const QFont &font);
    int MousePointer() const;
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap &icon);
    bool Locked() const;
    void setLocked(bool locked);
    QString PasswordChar() const;
    void setPasswordChar(const QString &character);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);
    QString LinkTopic() const;
    void setLinkTopic(const QString &topic);
    QString LinkItem() const;
    void setLinkItem(const QString &item);
    int LinkMode() const;
    void setLinkMode(int mode);
    int LinkTimeout() const;
    void setLinkTimeout(int timeout);
    int WhatsThisHelpID() const;
    void setWhatsThisHelpID(int id);
    int OLEDragMode() const;
    void setOLEDragMode(int mode);
    int OLEDropMode() const;
    void setOLEDropMode(int mode);
    qulonglong hwnd() const;
    int BorderStyle() const { return 0; }
    int ScrollBars() const { return 0; }
    bool HideSelection() const { return true; }
    int Appearance() const { return 1; }

    // The inner field, for hosts and tests that need the widget that has the focus.
    TextBase *txBase() const;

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
    std::unique_ptr<roTextBoxPrivate> const d;
};

} // namespace Kestin
