// The input control roTextBox.
#include "kestin/control/rotextbox_p.h"

#include "kestin/control/aboutdialog.h"
#include "kestin/control/messages.h"
#include "kestin/control/mousepointer.h"
#include "kestin/control/rotextboxaccessible.h"
#include "kestin/control/textbase.h"
#include "kestin/popups/phrasemenu.h"
#include "kestin/rules/datetimetext.h"
#include "kestin/rules/formatrules.h"
#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"
#include "platform/ambientproperties.h"
#include "platform/keycodes.h"
#include "platform/olecolor.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace Kestin {

namespace {

constexpr int InnerOffset = 3; // txBase sits 3 pixels inside the frame

// Packs the mouse buttons into the host's bit code: left 1, right 2, middle 4. Example: left and
// right held together give 3. Other buttons add nothing.
short mouseButtonCode(Qt::MouseButtons buttons)
{
    short code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

// The character a key event types, or 0 for keys that type none. Delete and Tab carry
// control characters on some platforms but are keys, not characters, to the field.
// Ctrl with a letter types the control character 1 to 26 on every platform, so the
// format filter sees Ctrl+C, Ctrl+V and Ctrl+X alike everywhere.
char16_t typedCharacter(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl together with Alt is left to the text branch below. Example: Ctrl+C gives Key_C − Key_A
    // + 1 = 3.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)
        && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<char16_t>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    // Text of any length other than one, including none, counts as no typed character.
    if (text.size() != 1 || event.key() == Qt::Key_Delete || event.key() == Qt::Key_Tab
        || event.key() == Qt::Key_Backtab)
        return 0;
    return text[0].unicode();
}

// Pictures are values: the same pixels are the same picture.
bool samePicture(const QPixmap &a, const QPixmap &b)
{
    // The cache-key test is cheap and decides at once for the same pixmap; only different pixmap
    // objects are turned into images and compared pixel by pixel.
    return a.cacheKey() == b.cacheKey() || a.toImage() == b.toImage();
}

} // namespace

// The editor, the button and the phrase menu are Qt children of the control, so they go when it
// goes; the private object only holds pointers to them.
roTextBoxPrivate::roTextBoxPrivate(roTextBox *control)
    : q(control)
    , txBase(new TextBase(control))
    , picture1(new FieldButton(control))
    , menuFloskel(new QMenu(QStringLiteral("Floskeln"), control))
{
}

roTextBox::roTextBox(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<roTextBoxPrivate>(this))
{
    d->txBase->setObjectName(QStringLiteral("txBase"));
    // The 3-pixel inset leaves room for the three frame lines that DrawBorder paints on the left
    // and top.
    d->txBase->move(InnerOffset, InnerOffset);
    d->txBase->setText(roTextBoxDefault::Text);
    d->txBase->setCaret(roTextBoxDefault::SelStart);
    d->picture1->setObjectName(QStringLiteral("Picture1"));
    // The button starts hidden; SetupButton, called at the end of the constructor, decides what it
    // shows.
    d->picture1->hide();
    // The button only reports the mouse; the private handlers decide what a press, move or release
    // means.
    connect(d->picture1, &FieldButton::mouseDown, this,
            [this](Qt::MouseButton button, QPoint position) { d->buttonMouseDown(button, position); });
    connect(d->picture1, &FieldButton::mouseMove, this,
            [this](Qt::MouseButtons buttons, QPoint position) { d->buttonMouseMove(buttons, position); });
    connect(d->picture1, &FieldButton::mouseUp, this,
            [this](Qt::MouseButton button, QPoint position) { d->buttonMouseUp(button, position); });
    d->menuFloskel->setObjectName(QStringLiteral("MenuFloskel"));
    // A chosen phrase menu entry is turned back into its phrase and taken into the field.
    connect(d->menuFloskel, &QMenu::triggered, this,
            [this](QAction *action) { d->takePhrase(PhraseOfMenuAction(*action)); });
    // Focus given to the control passes on to the inner editor.
    setFocusProxy(d->txBase);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The filter on each editor lets eventFilter see keys, composed text, mouse and context menu
    // events before the editor does.
    for (QWidget *editor : d->txBase->editors())
        editor->installEventFilter(this);
    InstallRoTextBoxAccessibility(this);
    d->txBase->onFocusIn = [this](Qt::FocusReason reason) { d->arriveInField(reason); };
    d->txBase->onFocusOut = [this](Qt::FocusReason reason) {
        // Switching to another window or opening a menu does not leave the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            d->leaveField();
    };
    // Change is held back while noChangeEvent is set, which leaveField does while it normalises
    // the text.
    connect(d->txBase, &TextBase::textChanged, this, [this] {
        if (!d->noChangeEvent)
            emit Change();
    });
    // Pushes the initial property values into the editor and the button.
    d->applyColours();
    d->applyAlignment();
    d->applyDragAndDrop();
    d->SetupButton();
}

roTextBox::~roTextBox()
{
    // The editor loses the focus as it goes; by then there is no field to leave.
    d->txBase->onFocusIn = nullptr;
    d->txBase->onFocusOut = nullptr;
}

// Every property setter ends here; the host learns the persisted name of the property that
// changed.
void roTextBoxPrivate::announce(const char *persistedName)
{
    emit q->propertyChanged(QString::fromUtf8(persistedName));
}

// Assigns and announces only when the value differs, so setting the same value twice emits
// propertyChanged once.
template<typename T>
void roTextBoxPrivate::keep(T &field, const T &value, const char *persistedName)
{
    if (field == value)
        return;
    field = value;
    announce(persistedName);
}

// ---- reading the properties ----

rsFormat roTextBox::Format() const { return d->format; }
int roTextBox::Nachkomma() const { return d->nachkomma; }
int roTextBox::MaxLength() const { return d->maxLength; }
int roTextBox::Min() const { return d->min; }
int roTextBox::Max() const { return d->max; }
// The mask is kept as an InputMask; its text is what the property reports.
QString roTextBox::Mask() const { return d->mask.mask(); }
rsAlignment roTextBox::Alignment() const { return d->alignment; }
bool roTextBox::AutoSelect() const { return d->autoSelect; }
bool roTextBox::AlwaysUpper() const { return d->alwaysUpper; }
bool roTextBox::PopUpCalender() const { return d->popUpCalender; }
bool roTextBox::PopUpCalculator() const { return d->popUpCalculator; }
bool roTextBox::PopUpFloskel() const { return d->popUpFloskel; }
QString roTextBox::FloskelFile() const { return d->floskelFile; }
bool roTextBox::FloskelReplace() const { return d->floskelReplace; }
QString roTextBox::Waehrung() const { return d->waehrung; }
QString roTextBox::EuroFaktor() const { return d->euroFaktor; }
bool roTextBox::ShowButton() const { return d->showButton; }
QPixmap roTextBox::PictureUp() const { return d->pictureUp; }
QPixmap roTextBox::PictureDown() const { return d->pictureDown; }
QString roTextBox::ToolTipButton() const { return d->toolTipButton; }
QString roTextBox::HelpFile() const { return d->helpFile; }
bool roTextBox::Enabled() const { return d->enabled; }
// Colours stay in host form, 0x00BBGGRR or a system colour number, and are only converted when
// applied.
uint roTextBox::BackColor() const { return d->backColor; }
uint roTextBox::ForeColor() const { return d->foreColor; }
int roTextBox::MousePointer() const { return d->mousePointer; }
QPixmap roTextBox::MouseIcon() const { return d->mouseIcon; }
QString roTextBox::PasswordChar() const { return d->passwordChar; }
QString roTextBox::LinkTopic() const { return d->linkTopic; }
QString roTextBox::LinkItem() const { return d->linkItem; }
int roTextBox::LinkMode() const { return d->linkMode; }
int roTextBox::LinkTimeout() const { return d->linkTimeout; }
int roTextBox::WhatsThisHelpID() const { return d->whatsThisHelpId; }
int roTextBox::OLEDragMode() const { return d->oleDragMode; }
int roTextBox::OLEDropMode() const { return d->oleDropMode; }
TextBase *roTextBox::txBase() const { return d->txBase; }

// ---- text and formats ----

QString roTextBox::Text() const
{
    return d->txBase->text();
}

void roTextBox::setText(const QString &text)
{
    // The text is fitted to the mask first, so the comparison uses what would really be shown; an
    // unchanged result announces nothing.
    const QString shown = d->shownText(text);
    if (shown == Text())
        return;
    // setInnerText does not announce; Change still comes from the editor's textChanged.
    d->setInnerText(shown);
    d->announce("Text");
}

void roTextBoxPrivate::setInnerText(const QString &text)
{
    txBase->setText(text);
}

bool roTextBoxPrivate::isMasked() const
{
    // A mask only takes effect in rsUser, and only when it is not empty.
    return format == rsUser && !mask.isEmpty();
}

QString roTextBoxPrivate::shownText(const QString &text) const
{
    return isMasked() ? mask.ApplyMask(text) : text;
}

rsFormat roTextBoxPrivate::effectiveFormat() const
{
    // Example: rsUser with an empty mask is filtered and normalised as rsText; any other format is
    // returned as it is.
    return format == rsUser && mask.isEmpty() ? rsText : format;
}

void roTextBox::setFormat(rsFormat format)
{
    // A number that names no format (from a host setting the property by number)
    // changes nothing.
    if (format == d->format || format < rsText || format > rsUser)
        return;
    // The old format is kept so the text can be converted from it to the new one.
    const rsFormat previous = d->format;
    d->format = format;
    d->setInnerText(TextForNewFormat(Text(), previous, format, d->nachkomma, d->min));
    // MaxLength is cut to what the new format allows, without announcing MaxLength.
    d->maxLength = ClampedMaxLength(format, d->maxLength);
    // Right-aligned formats store rsRechts directly, without announcing Alignment; other formats
    // return to left alignment through setAlignment, which announces only if the alignment was not
    // already left.
    if (IsRightAlignedFormat(format)) {
        d->alignment = rsRechts;
        d->applyAlignment();
    } else {
        setAlignment(rsLinks);
    }
    d->announce("Format");
    // The button is set up again because it depends on the format: rsCounter has it regardless of
    // ShowButton, as buttonAllowance shows.
    d->SetupButton();
}

void roTextBox::setNachkomma(int decimals)
{
    // Decimals are clamped to 0..5 before comparing. Example: 7 is stored as 5, and -1 as 0.
    d->keep(d->nachkomma, std::clamp(decimals, 0, 5), "Nachkomma");
}

void roTextBox::setMaxLength(int maxLength)
{
    // The length is clamped for the current format before comparing, so a value that clamps to the
    // stored one announces nothing.
    d->keep(d->maxLength, ClampedMaxLength(d->format, maxLength), "MaxLength");
}

void roTextBox::setMin(int min)
{
    if (min == d->min)
        return;
    d->min = min;
    // When LargestNumberOfLength(maxLength) is below min, min is stored but the text stays and
    // nothing is announced.
    if (LargestNumberOfLength(d->maxLength) < min)
        return;
    // A current value below the new minimum is raised to it. Example: min 10 with text 3 replaces
    // the text with NumText(10, true).
    if (min > TextValue(Text()))
        d->setInnerText(NumText(min, true));
    d->announce("Min");
}

void roTextBox::setMax(int max)
{
    if (max == d->max)
        return;
    d->max = max;
    // As in setMin: a maximum beyond LargestNumberOfLength(maxLength) is stored without touching
    // the text or announcing.
    if (LargestNumberOfLength(d->maxLength) < max)
        return;
    // A current value above the new maximum is lowered to it. Example: max 50 with text 80
    // replaces the text with NumText(50, true).
    if (max < TextValue(Text()))
        d->setInnerText(NumText(max, true));
    d->announce("Max");
}

void roTextBox::setMask(const QString &mask)
{
    if (mask == d->mask.mask())
        return;
    // An invalid mask shows a message and leaves the old mask in force, with nothing announced.
    if (!InputMask::isValidMask(mask)) {
        showInvalidMaskMessage(this);
        return;
    }
    d->mask = InputMask(mask);
    d->announce("Mask");
    // In rsUser the field length follows the mask. Example: an 8-character mask sets MaxLength 8,
    // and the current text is set again so it is refitted to the new mask.
    if (d->format == rsUser && mask.size() != d->maxLength) {
        setMaxLength(static_cast<int>(mask.size()));
        setText(Text());
    }
}

void roTextBox::setAlignment(rsAlignment alignment)
{
    // Numbers outside rsLinks..rsZentriert change nothing.
    if (alignment == d->alignment || alignment < rsLinks || alignment > rsZentriert)
        return;
    // In right-aligned formats the stored alignment is rsRechts, whatever was asked.
    d->alignment = IsRightAlignedFormat(d->format) ? rsRechts : alignment;
    d->applyAlignment();
    d->announce("Alignment");
}

void roTextBoxPrivate::applyAlignment()
{
    // Maps the three alignments to Qt's horizontal flags on the editor.
    switch (alignment) {
    case rsRechts: txBase->setAlignment(Qt::AlignRight); break;
    case rsZentriert: txBase->setAlignment(Qt::AlignHCenter); break;
    case rsLinks: txBase->setAlignment(Qt::AlignLeft); break;
    }
}

bool roTextBox::CheckDate()
{
    // date is a local copy, so whatever NormDatum does with it leaves the field's text unchanged.
    // An empty date counts as valid.
    QString date = DateToCheck(d->format, Text());
    if (date.isEmpty() || NormDatum(date))
        return true;
    showInvalidDateMessage(this);
    return false;
}

bool roTextBox::CheckTime()
{
    // Blanks at either end are ignored; an empty time counts as valid, and the field's text stays
    // unchanged because NormZeit works on a copy.
    QString time = Text().trimmed();
    if (time.isEmpty() || NormZeit(time))
        return true;
    showInvalidTimeMessage(this);
    return false;
}

// ---- plain flags and texts ----

bool roTextBox::MultiLine() const
{
    return d->txBase->isMultiLine();
}

void roTextBox::setMultiLine(bool multiLine)
{
    if (multiLine == MultiLine())
        return;
    d->txBase->setMultiLine(multiLine);
    // A multi-line field may grow in height; a single-line one keeps a fixed height.
    setSizePolicy(QSizePolicy::Expanding, multiLine ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // Colours and the pointer are pushed to the editor again after the mode switch.
    d->applyColours();
    d->applyPointer();
    d->announce("MultiLine");
}

void roTextBox::setAutoSelect(bool on) { d->keep(d->autoSelect, on, "AutoSelect"); }
void roTextBox::setAlwaysUpper(bool on) { d->keep(d->alwaysUpper, on, "AlwaysUpper"); }
void roTextBox::setPopUpCalender(bool on) { d->keep(d->popUpCalender, on, "PopUpCalender"); }
void roTextBox::setPopUpCalculator(bool on) { d->keep(d->popUpCalculator, on, "PopUpCalculator"); }
void roTextBox::setPopUpFloskel(bool on) { d->keep(d->popUpFloskel, on, "PopUpFloskel"); }
void roTextBox::setFloskelFile(const QString &path) { d->keep(d->floskelFile, path, "FloskelFile"); }
void roTextBox::setFloskelReplace(bool on) { d->keep(d->floskelReplace, on, "FloskelReplace"); }
// The persisted name carries the umlaut, unlike the accessor.
void roTextBox::setWaehrung(const QString &currency) { d->keep(d->waehrung, currency, "Währung"); }
void roTextBox::setEuroFaktor(const QString &factor) { d->keep(d->euroFaktor, factor, "EuroFaktor"); }
void roTextBox::setHelpFile(const QString &path) { d->keep(d->helpFile, path, "HelpFile"); }
void roTextBox::setLinkTopic(const QString &topic) { d->keep(d->linkTopic, topic, "LinkTopic"); }
void roTextBox::setLinkItem(const QString &item) { d->keep(d->linkItem, item, "LinkItem"); }
void roTextBox::setLinkMode(int mode) { d->keep(d->linkMode, mode, "LinkMode"); }
void roTextBox::setLinkTimeout(int timeout) { d->keep(d->linkTimeout, timeout, "LinkTimeout"); }
void roTextBox::setWhatsThisHelpID(int id) { d->keep(d->whatsThisHelpId, id, "WhatsThisHelpID"); }

void roTextBox::setEnabledFlag(bool enabled)
{
    if (enabled == d->enabled)
        return;
    d->enabled = enabled;
    // The stored flag only reaches the widget in user mode; see applyEnabled.
    d->applyEnabled();
    d->announce("Enabled");
}

// On a form being designed the flag is only kept, so the field stays editable there.
void roTextBoxPrivate::applyEnabled()
{
    if (ambientUserMode(q))
        q->setEnabled(enabled);
}

void roTextBox::setShowButton(bool on)
{
    if (on == d->showButton)
        return;
    d->showButton = on;
    d->announce("ShowButton");
    // Announced first; the button is then set up again for the new setting.
    d->SetupButton();
}

void roTextBox::setPictureUp(const QPixmap &picture)
{
    // The comparison is by pixels, so setting a copy of the same picture announces nothing and
    // leaves the button alone.
    if (samePicture(picture, d->pictureUp))
        return;
    d->pictureUp = picture;
    d->announce("PictureUp");
    d->SetupButton();
}

void roTextBox::setPictureDown(const QPixmap &picture)
{
    if (samePicture(picture, d->pictureDown))
        return;
    d->pictureDown = picture;
    d->announce("PictureDown");
    d->SetupButton();
}

void roTextBox::setToolTipButton(const QString &toolTip)
{
    if (toolTip == d->toolTipButton)
        return;
    d->toolTipButton = toolTip;
    // The tooltip goes straight onto the button widget; the control's own tooltip reaches the
    // editor on mouse moves instead.
    d->picture1->setToolTip(toolTip);
    d->announce("ToolTipButton");
}

// ---- appearance of the inner field ----

void roTextBox::setBackColor(uint oleColor)
{
    // The new colour is repainted both in the editor and in the frame.
    if (oleColor == d->backColor)
        return;
    d->backColor = oleColor;
    d->applyColours();
    update(); // the frame's innermost line has the back colour
    d->announce("BackColor");
}

void roTextBox::setForeColor(uint oleColor)
{
    if (oleColor == d->foreColor)
        return;
    d->foreColor = oleColor;
    d->applyColours();
    d->announce("ForeColor");
}

void roTextBoxPrivate::applyColours()
{
    // Both host colours are resolved against the control's current palette, so system colours
    // follow it; changeEvent calls this again when the palette changes.
    txBase->setColours(colorFromOleColor(backColor, q->palette()), colorFromOleColor(foreColor, q->palette()));
}

void roTextBox::setFontProperty(const QFont &font)
{
    // Compared with the widget's font, so setting the font already in use announces nothing.
    if (font == this->font())
        return;
    setFont(font);
    d->announce("Font");
}

void roTextBox::setMousePointer(int pointer)
{
    if (pointer == d->mousePointer)
        return;
    d->mousePointer = pointer;
    d->applyPointer();
    d->announce("MousePointer");
}

void roTextBox::setMouseIcon(const QPixmap &icon)
{
    if (samePicture(icon, d->mouseIcon))
        return;
    d->mouseIcon = icon;
    d->applyPointer();
    // The button's own cursor is cleared, so it falls back to the cursor it inherits.
    d->picture1->unsetCursor();
    d->announce("MouseIcon");
}

void roTextBoxPrivate::applyPointer()
{
    const std::optional<QCursor> cursor = cursorForMousePointer(mousePointer, mouseIcon);
    // Kind 0 or an unknown number gives no cursor, and the editor then gets the I-beam; only the
    // editor's cursor changes, not the frame's.
    txBase->setEditorCursor(cursor.value_or(QCursor(Qt::IBeamCursor)));
}

bool roTextBox::Locked() const
{
    return d->txBase->isReadOnly();
}

void roTextBox::setLocked(bool locked)
{
    if (locked == Locked())
        return;
    d->txBase->setReadOnly(locked);
    d->announce("Locked");
}

void roTextBox::setPasswordChar(const QString &character)
{
    // Only the first character counts. Example: "*#" stores "*"; an empty string stores nothing
    // and passes a null QChar to the editor.
    const QString first = character.left(1);
    if (first == d->passwordChar)
        return;
    d->passwordChar = first;
    d->txBase->setPasswordCharacter(d->passwordChar.isEmpty() ? QChar() : d->passwordChar[0]);
    d->announce("PasswordChar");
}

int roTextBox::SelStart() const
{
    return d->txBase->selectionStart();
}

void roTextBox::setSelStart(int start)
{
    // Setting the start collapses the selection to a caret at that position.
    d->select(start, 0, "SelStart");
}

int roTextBox::SelLength() const
{
    return d->txBase->selectionLength();
}

void roTextBox::setSelLength(int length)
{
    // Keeps the current start and sets the length from it.
    d->select(SelStart(), length, "SelLength");
}

// The editor keeps the selection within the text, so whether anything changed shows
// only afterwards.
void roTextBoxPrivate::select(int start, int length, const char *persistedName)
{
    // The values are read before and after, so the announcement follows the editor's clamped
    // result. Example: in a 10-character text with the caret already at 10, asking for start 50
    // announces nothing.
    const int startBefore = q->SelStart();
    const int lengthBefore = q->SelLength();
    txBase->setSelection(start, length);
    if (q->SelStart() != startBefore || q->SelLength() != lengthBefore)
        announce(persistedName);
}

QString roTextBox::SelText() const
{
    return d->txBase->selectedText();
}

void roTextBox::setSelText(const QString &text)
{
    // Nothing to put in and nothing selected to replace: the field stays as it is.
    if (text.isEmpty() && SelLength() == 0)
        return;
    d->txBase->insert(text);
    d->announce("SelText");
}

void roTextBox::setOLEDragMode(int mode)
{
    if (mode == d->oleDragMode)
        return;
    d->oleDragMode = mode;
    d->applyDragAndDrop();
    d->announce("OLEDragMode");
}

void roTextBox::setOLEDropMode(int mode)
{
    if (mode == d->oleDropMode)
        return;
    d->oleDropMode = mode;
    d->applyDragAndDrop();
    d->announce("OLEDropMode");
}

// Dragging text out is enabled only on line editors and only for mode 1; any drop mode other than
// 0 lets each editor accept drops.
void roTextBoxPrivate::applyDragAndDrop()
{
    for (QWidget *editor : txBase->editors()) {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setDragEnabled(oleDragMode == 1);
        editor->setAcceptDrops(oleDropMode != 0);
    }
}

qulonglong roTextBox::hwnd() const
{
    // The handle is the editor's, not the frame's; effectiveWinId gives the native window that
    // holds a non-native widget.
    return static_cast<qulonglong>(d->txBase->editor()->effectiveWinId());
}

void roTextBox::Refresh()
{
    // The editor and the frame are repainted separately.
    d->txBase->editor()->update();
    update();
}

void roTextBox::ShowAboutBox()
{
    AboutDialog dialog(this);
    // exec blocks until the dialog is closed.
    dialog.exec();
}

// ---- keys ----

void roTextBoxPrivate::HandleKeyPress(short &keyAscii)
{
    // keyAscii is both input and output: 0 means the key is eaten, and any other value is the
    // character to type.
    const auto character = static_cast<char16_t>(keyAscii);
    // In a mask field the mask edits the text itself, so the editor never types the key.
    if (isMasked()) {
        const InputMask::Edit edit =
            mask.type(q->Text(), q->SelStart(), q->SelLength(), character, alwaysUpper);
        if (!edit.accepted) {
            keyAscii = 0;
            return;
        }
        // Characters the mask passes on go to the host's KeyPress unchanged, and the editor
        // handles them as usual.
        if (edit.passOn) {
            emit q->KeyPress(keyAscii);
            return;
        }
        // A locked field is read-only to the user: the caret moves, the text stays.
        if (!q->Locked())
            setInnerText(edit.text);
        // The caret is moved as the mask says, even when Locked kept the text unchanged.
        txBase->setCaret(edit.caret);
        // Set to 0 so the editor does not type the character a second time.
        keyAscii = 0;
        return;
    }
    // At MaxLength a character is refused unless it would replace a selection;
    // IsRefusedAtMaxLength decides which characters this applies to.
    if (IsRefusedAtMaxLength(character, q->SelLength() > 0, maxLength, q->Text().size())) {
        keyAscii = 0;
        return;
    }
    // The format filter may refuse the character or replace it, given the decimals and
    // AlwaysUpper.
    const std::optional<char16_t> accepted =
        FilteredCharacter(effectiveFormat(), character, nachkomma, alwaysUpper);
    if (!accepted) {
        keyAscii = 0;
        return;
    }
    // The host sees the filtered character in KeyPress and may replace or clear it in turn.
    keyAscii = static_cast<short>(*accepted);
    emit q->KeyPress(keyAscii);
}

// Returns true when the event must not reach the editor.
bool roTextBoxPrivate::previewKeyEvent(QKeyEvent *event)
{
    // Key code and modifier bits in host form; a release raises KeyUp and still reaches the
    // editor.
    short keyCode = static_cast<short>(virtualKeyCode(*event));
    short shift = static_cast<short>(modifierMask(*event));
    if (event->type() == QEvent::KeyRelease) {
        emit q->KeyUp(keyCode, shift);
        return false;
    }
    // Keys without a code (symbols of other layouts) raise no KeyDown and are typed.
    if (keyCode != 0) {
        // HandleKeyDown may clear keyCode to 0, which swallows the key.
        HandleKeyDown(keyCode, shift);
        if (keyCode == 0)
            return true;
    }
    // A single-line field swallows the page and up/down arrow keys.
    if (!q->MultiLine()
        && (keyCode == VirtualKey::Prior || keyCode == VirtualKey::Next
            || keyCode == VirtualKey::Up || keyCode == VirtualKey::Down))
        return true;
    const char16_t typed = typedCharacter(*event);
    if (typed != 0) {
        short keyAscii = static_cast<short>(typed);
        HandleKeyPress(keyAscii);
        if (keyAscii == 0)
            return true;
        // Enter is swallowed in a single-line field after KeyPress has seen it.
        if (!q->MultiLine() && keyAscii == KeyAscii::Enter)
            return true;
        if (keyAscii != static_cast<short>(typed)) {
            // The filter or the host chose another character: type that one instead.
            const QChar replacement(static_cast<char16_t>(keyAscii));
            if (replacement.isPrint() && !q->Locked())
                txBase->insert(replacement);
            // True in both cases, so the original key is never typed; a non-printable replacement,
            // or a locked field, types nothing.
            return true;
        }
    }
    // A paste key that passes the typing checks pastes through paste, with its filter, not through
    // the editor's own paste.
    if (event->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return true;
    }
    return false;
}

// Text composed by an input method (dead keys, compose sequences) goes through the same
// filter as keys; free text takes it as it comes.
bool roTextBoxPrivate::previewComposedText(QInputMethodEvent *event)
{
    // Free text, including rsUser without a mask, lets the editor take the composed text.
    if (effectiveFormat() == rsText)
        return false;
    // Other formats type the composed text character by character and eat the event, so the editor
    // gets none of it.
    typeText(event->commitString());
    return true;
}

void roTextBoxPrivate::typeText(const QString &text)
{
    // A locked field takes no typed or pasted text.
    if (q->Locked())
        return;
    for (QChar character : text) {
        short keyAscii = static_cast<short>(character.unicode());
        // Each character passes the mask or the format filter, and KeyPress, as if it had been
        // typed.
        HandleKeyPress(keyAscii);
        // A mask field has taken the character itself (and left 0).
        const QChar typed(static_cast<char16_t>(keyAscii));
        // Only printable characters, line breaks and tabs are inserted, using the character as the
        // filter or host left it.
        if (keyAscii != 0 && (typed.isPrint() || typed == u'\n' || typed == u'\t'))
            txBase->insert(typed);
    }
}

// Pasted text is typed: it gets no further than MaxLength, and in every format but free
// text only the characters the format takes arrive (into a mask position by
// position). A single-line field takes the first line. Line breaks and tabs are the
// only control characters pasted text brings along; the others are keys, not text.
void roTextBoxPrivate::paste(QClipboard::Mode mode)
{
    // mode is the clipboard for keys and menu, and the selection for the middle button.
    QString text = QGuiApplication::clipboard()->text(mode);
    // Carriage returns are dropped so that CR LF becomes one line break. Example: "12\r\n34" in a
    // single-line field becomes "12".
    text.remove(u'\r');
    if (!q->MultiLine())
        text = text.section(u'\n', 0, 0);
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\n' && c != u'\t'; });
    typeText(text);
}

// The editor's own context menu, whose Paste pastes as the keys do.
void roTextBoxPrivate::showContextMenu(QPoint globalPosition)
{
    // The paste action is given as a callback, so the menu's Paste goes through the same filter as
    // typed keys.
    QMenu *menu = txBase->createContextMenu([this] { paste(QClipboard::Clipboard); });
    // Deleted when closed, so repeated right clicks leave no menus behind; popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// ---- mouse and focus ----

bool roTextBoxPrivate::previewMouseEvent(QObject *watched, QMouseEvent *event)
{
    // Positions go to the host in twips, after rounding to whole pixels.
    const QPointF twips(pixelsToTwips(qRound(event->position().x())),
                        pixelsToTwips(qRound(event->position().y())));
    // A move reports every button held; a press or release reports only the button that changed.
    short button = mouseButtonCode(event->type() == QEvent::MouseMove ? event->buttons() : event->button());
    short shift = static_cast<short>(modifierMask(event->modifiers()));
    float x = static_cast<float>(twips.x());
    float y = static_cast<float>(twips.y());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // mouseFocus tells arriveInField that a click is bringing the focus, so AutoSelect does
        // not select the whole text.
        mouseFocus = true;
        emit q->MouseDown(button, shift, x, y);
        return false;
    case QEvent::MouseMove:
        // The control's tooltip is copied to the editor only when it differs.
        if (txBase->editor()->toolTip() != q->toolTip())
            txBase->editor()->setToolTip(q->toolTip());
        emit q->MouseMove(button, shift, x, y);
        return false;
    case QEvent::MouseButtonRelease: {
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            // Pasting the selection with the middle button is a paste like the others.
            txBase->setCaret(txBase->positionAt(event->position().toPoint()));
            paste(QClipboard::Selection);
        } else {
            // The editor finishes its selection first; Click reports the one it made.
            static_cast<QObject *>(watched)->event(event);
        }
        mouseFocus = false;
        emit q->MouseUp(button, shift, x, y);
        // The selection left by the click is kept in savedSelStart and savedSelLength.
        savedSelStart = q->SelStart();
        savedSelLength = q->SelLength();
        emit q->Click();
        // True because the release has already been delivered to the editor, or replaced by the
        // paste, and must not reach it twice.
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The editor selects the word first; the phrase menu then opens behind it.
        static_cast<QObject *>(watched)->event(event);
        // Opens at the mouse's screen position.
        doubleClicked(event->globalPosition().toPoint());
        return true;
    default:
        return false;
    }
}

bool roTextBox::eventFilter(QObject *watched, QEvent *event)
{
    // Only the editors carry this filter; key and composed-text events are previewed from any of
    // them.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return d->previewKeyEvent(static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return d->previewComposedText(static_cast<QInputMethodEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Mouse events count only on txBase's mouse surface; those on other editors pass through.
        if (watched == d->txBase->mouseSurface())
            return d->previewMouseEvent(watched, static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::ContextMenu:
        if (watched != d->txBase->mouseSurface())
            return false;
        // The control shows its own menu instead of the editor's.
        d->showContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void roTextBoxPrivate::arriveInField(Qt::FocusReason reason)
{
    // OtherFocusReason, which setFocus uses by default, counts as arriving by keyboard.
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    // Focus that comes with a click keeps whatever selection the click makes.
    if (!byKeyboard || mouseFocus)
        return;
    // AutoSelect selects the whole text; otherwise the caret goes to the end of the selection.
    // Example: start 2 and length 3 leave the caret at 5.
    if (autoSelect)
        txBase->setSelection(0, static_cast<int>(q->Text().size()));
    else
        txBase->setCaret(q->SelStart() + q->SelLength());
}

void roTextBoxPrivate::leaveField()
{
    // Normalising on leaving raises no Change for the host.
    noChangeEvent = true;
    const QString current = q->Text();
    // TextOnLeaving is given the decimals, min and max of the effective format; the text is
    // replaced only if the result differs.
    const QString normal = TextOnLeaving(effectiveFormat(), current, nachkomma, min, max);
    if (normal != current)
        setInnerText(normal);
    noChangeEvent = false;
}

// ---- layout and frame ----

int roTextBoxPrivate::buttonAllowance() const
{
    // rsCounter shows the button regardless of ShowButton; other formats only with ShowButton and
    // a face. The allowance is 2 pixels less than the button. Example: a 22-pixel button takes 20
    // pixels from the editor.
    const bool shown = format == rsCounter || (showButton && !picture1->face().isNull());
    return shown ? picture1->width() - 2 : 0;
}

int roTextBoxPrivate::minimumHeightPixels() const
{
    // Minimum height in twips; 285 is 19 pixels at 15 twips per pixel.
    return twipsToPixels(285);
}

int roTextBoxPrivate::minimumWidthPixels() const
{
    // 105 twips, 7 pixels at 15 twips per pixel, plus the room for the button.
    return twipsToPixels(105) + buttonAllowance();
}

void roTextBoxPrivate::layoutParts()
{
    // inResize stops recursion: q->resize below triggers resizeEvent, which calls back here.
    if (inResize)
        return;
    inResize = true;
    const int c = buttonAllowance();
    const int minWidth = minimumWidthPixels();
    const int minHeight = minimumHeightPixels();
    // A control below its minimum size is enlarged, and the editor is sized for the enlarged
    // control, without the button allowance.
    if (q->width() < minWidth || q->height() < minHeight) {
        const QSize enlarged(std::max(q->width(), minWidth), std::max(q->height(), minHeight));
        // Less 5 pixels: 3 of frame on the left and top, 2 on the right and bottom.
        txBase->setGeometry(InnerOffset, InnerOffset, enlarged.width() - 5, enlarged.height() - 5);
        q->resize(enlarged);
    } else {
        // The editor's width also leaves the allowance. Example: width 200 with a 22-pixel button
        // gives an editor 200 − 20 − 5 = 175 pixels wide.
        txBase->setGeometry(InnerOffset, InnerOffset, q->width() - c - 5, q->height() - 5);
        // The button sits flush with the top right corner, over the frame.
        picture1->move(q->width() - picture1->width(), 0);
    }
    q->update();
    inResize = false;
    // Editor first, then button, so the button stays on top where the two overlap.
    txBase->raise();
    picture1->raise();
}

void roTextBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The built-in button pictures have the field's height.
    if (event->oldSize().height() != height())
        d->SetupButton();
    else
        d->layoutParts();
}

void roTextBoxPrivate::DrawBorder(QPainter &painter)
{
    // a and b are the last pixel column and row.
    const int a = q->width() - 1;
    const int b = q->height() - 1;
    const QPalette &pal = q->palette();
    painter.fillRect(q->rect(), pal.color(QPalette::Window));
    // Lines from the outside in: a light outline, shadow on top and left, dark shadow one pixel
    // inside, a back-colour line, then light on the inner bottom and right.
    painter.setPen(colorFromOleColor(SystemColor::Highlight3D, pal));
    painter.drawRect(0, 0, a, b);
    painter.setPen(colorFromOleColor(SystemColor::ButtonShadow, pal));
    // The shadow overwrites the outline's top and left, so only its bottom and right stay light.
    painter.drawLine(0, 0, a, 0);
    painter.drawLine(0, 1, 0, b);
    painter.setPen(colorFromOleColor(SystemColor::DarkShadow3D, pal));
    painter.drawLine(1, 1, a - 1, 1);
    painter.drawLine(1, 2, 1, b - 1);
    painter.setPen(colorFromOleColor(backColor, pal));
    painter.drawLine(2, 2, a - 1, 2);
    painter.drawLine(2, 2, 2, b - 1);
    // The inner field does not reach the right and bottom lines; fill behind it too.
    painter.fillRect(QRect(3, 3, a - 3, b - 3), colorFromOleColor(backColor, pal));
    painter.setPen(colorFromOleColor(SystemColor::Light3D, pal));
    painter.drawLine(1, b - 1, a - 1, b - 1);
    painter.drawLine(a - 1, 1, a - 1, b - 1);
}

void roTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    d->DrawBorder(painter);
}

void roTextBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // System colours are resolved against the palette, so a new palette gives the editor new
    // colours.
    if (event->type() == QEvent::PaletteChange)
        d->applyColours();
}

QSize roTextBox::sizeHint() const
{
    // Editor height plus 5 pixels of frame, at least the minimum height.
    const int height = std::max(d->minimumHeightPixels(), d->txBase->sizeHint().height() + 5);
    // Width 120 plus the button allowance; a multi-line field asks for three times the single-line
    // height.
    return {120 + d->buttonAllowance(), MultiLine() ? height * 3 : height};
}

QSize roTextBox::minimumSizeHint() const
{
    // The same height rule as sizeHint, with the minimum width that already includes the button.
    return {d->minimumWidthPixels(), std::max(d->minimumHeightPixels(), d->txBase->sizeHint().height() + 5)};
}

} // namespace Kestin
