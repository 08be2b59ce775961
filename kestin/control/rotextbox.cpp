// The input control roTextBox.
#include "kestin/control/rotextbox.h"

#include "kestin/control/aboutdialog.h"
#include "kestin/control/datetimetext.h"
#include "kestin/control/formatrules.h"
#include "kestin/control/messages.h"
#include "kestin/control/mousepointer.h"
#include "kestin/control/numbertext.h"
#include "kestin/control/rotextboxaccessible.h"
#include "kestin/control/textbase.h"
#include "kestin/control/textvalue.h"
#include "kestin/popups/phrasemenu.h"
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
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)
        && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<char16_t>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.size() != 1 || event.key() == Qt::Key_Delete || event.key() == Qt::Key_Tab
        || event.key() == Qt::Key_Backtab)
        return 0;
    return text[0].unicode();
}

// Pictures are values: the same pixels are the same picture.
bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return a.cacheKey() == b.cacheKey() || a.toImage() == b.toImage();
}

} // namespace

roTextBox::roTextBox(QWidget *parent)
    : QWidget(parent)
    , m_txBase(new TextBase(this))
    , m_picture1(new FieldButton(this))
    , m_menuFloskel(new QMenu(QStringLiteral("Floskeln"), this))
{
    m_txBase->setObjectName(QStringLiteral("txBase"));
    m_txBase->move(InnerOffset, InnerOffset);
    m_txBase->setText(roTextBoxDefault::Text);
    m_txBase->setCaret(roTextBoxDefault::SelStart);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->hide();
    connect(m_picture1, &FieldButton::mouseDown, this, &roTextBox::buttonMouseDown);
    connect(m_picture1, &FieldButton::mouseMove, this, &roTextBox::buttonMouseMove);
    connect(m_picture1, &FieldButton::mouseUp, this, &roTextBox::buttonMouseUp);
    m_menuFloskel->setObjectName(QStringLiteral("MenuFloskel"));
    connect(m_menuFloskel, &QMenu::triggered, this,
            [this](QAction *action) { takePhrase(PhraseOfMenuAction(*action)); });
    setFocusProxy(m_txBase);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (QWidget *editor : m_txBase->editors())
        editor->installEventFilter(this);
    InstallRoTextBoxAccessibility(this);
    m_txBase->onFocusIn = [this](Qt::FocusReason reason) { arriveInField(reason); };
    m_txBase->onFocusOut = [this](Qt::FocusReason reason) {
        // Switching to another window or opening a menu does not leave the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leaveField();
    };
    connect(m_txBase, &TextBase::textChanged, this, [this] {
        if (!m_noChangeEvent)
            emit Change();
    });
    applyColours();
    applyAlignment();
    applyDragAndDrop();
    SetupButton();
}

roTextBox::~roTextBox()
{
    // The editor loses the focus as it goes; by then there is no field to leave.
    m_txBase->onFocusIn = nullptr;
    m_txBase->onFocusOut = nullptr;
}

void roTextBox::announce(const char *persistedName)
{
    emit propertyChanged(QString::fromUtf8(persistedName));
}

template<typename T>
void roTextBox::keep(T &field, const T &value, const char *persistedName)
{
    if (field == value)
        return;
    field = value;
    announce(persistedName);
}

// ---- text and formats ----

QString roTextBox::Text() const
{
    return m_txBase->text();
}

void roTextBox::setText(const QString &text)
{
    const QString shown = shownText(text);
    if (shown == Text())
        return;
    setInnerText(shown);
    announce("Text");
}

void roTextBox::setInnerText(const QString &text)
{
    m_txBase->setText(text);
}

bool roTextBox::isMasked() const
{
    return m_format == rsUser && !m_mask.isEmpty();
}

QString roTextBox::shownText(const QString &text) const
{
    return isMasked() ? m_mask.ApplyMask(text) : text;
}

rsFormat roTextBox::effectiveFormat() const
{
    return m_format == rsUser && m_mask.isEmpty() ? rsText : m_format;
}

void roTextBox::setFormat(rsFormat format)
{
    // A number that names no format (from a host setting the property by number)
    // changes nothing.
    if (format == m_format || format < rsText || format > rsUser)
        return;
    const rsFormat previous = m_format;
    m_format = format;
    setInnerText(TextForNewFormat(Text(), previous, format, m_nachkomma, m_min));
    m_maxLength = ClampedMaxLength(format, m_maxLength);
    if (IsRightAlignedFormat(format)) {
        m_alignment = rsRechts;
        applyAlignment();
    } else {
        setAlignment(rsLinks);
    }
    announce("Format");
    SetupButton();
}

void roTextBox::setNachkomma(int decimals)
{
    keep(m_nachkomma, std::clamp(decimals, 0, 5), "Nachkomma");
}

void roTextBox::setMaxLength(int maxLength)
{
    keep(m_maxLength, ClampedMaxLength(m_format, maxLength), "MaxLength");
}

void roTextBox::setMin(int min)
{
    if (min == m_min)
        return;
    m_min = min;
    if (LargestNumberOfLength(m_maxLength) < min)
        return;
    if (min > TextValue(Text()))
        setInnerText(NumText(min, true));
    announce("Min");
}

void roTextBox::setMax(int max)
{
    if (max == m_max)
        return;
    m_max = max;
    if (LargestNumberOfLength(m_maxLength) < max)
        return;
    if (max < TextValue(Text()))
        setInnerText(NumText(max, true));
    announce("Max");
}

void roTextBox::setMask(const QString &mask)
{
    if (mask == m_mask.mask())
        return;
    if (!InputMask::isValidMask(mask)) {
        showInvalidMaskMessage(this);
        return;
    }
    m_mask = InputMask(mask);
    announce("Mask");
    if (m_format == rsUser && mask.size() != m_maxLength) {
        setMaxLength(static_cast<int>(mask.size()));
        setText(Text());
    }
}

void roTextBox::setAlignment(rsAlignment alignment)
{
    if (alignment == m_alignment || alignment < rsLinks || alignment > rsZentriert)
        return;
    m_alignment = IsRightAlignedFormat(m_format) ? rsRechts : alignment;
    applyAlignment();
    announce("Alignment");
}

void roTextBox::applyAlignment()
{
    switch (m_alignment) {
    case rsRechts: m_txBase->setAlignment(Qt::AlignRight); break;
    case rsZentriert: m_txBase->setAlignment(Qt::AlignHCenter); break;
    case rsLinks: m_txBase->setAlignment(Qt::AlignLeft); break;
    }
}

bool roTextBox::CheckDate()
{
    QString date = DateToCheck(m_format, Text());
    if (date.isEmpty() || NormDatum(date))
        return true;
    showInvalidDateMessage(this);
    return false;
}

bool roTextBox::CheckTime()
{
    QString time = Text().trimmed();
    if (time.isEmpty() || NormZeit(time))
        return true;
    showInvalidTimeMessage(this);
    return false;
}

// ---- plain flags and texts ----

bool roTextBox::MultiLine() const
{
    return m_txBase->isMultiLine();
}

void roTextBox::setMultiLine(bool multiLine)
{
    if (multiLine == MultiLine())
        return;
    m_txBase->setMultiLine(multiLine);
    setSizePolicy(QSizePolicy::Expanding, multiLine ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    applyColours();
    applyPointer();
    announce("MultiLine");
}

void roTextBox::setAutoSelect(bool on) { keep(m_autoSelect, on, "AutoSelect"); }
void roTextBox::setAlwaysUpper(bool on) { keep(m_alwaysUpper, on, "AlwaysUpper"); }
void roTextBox::setPopUpCalender(bool on) { keep(m_popUpCalender, on, "PopUpCalender"); }
void roTextBox::setPopUpCalculator(bool on) { keep(m_popUpCalculator, on, "PopUpCalculator"); }
void roTextBox::setPopUpFloskel(bool on) { keep(m_popUpFloskel, on, "PopUpFloskel"); }
void roTextBox::setFloskelFile(const QString &path) { keep(m_floskelFile, path, "FloskelFile"); }
void roTextBox::setFloskelReplace(bool on) { keep(m_floskelReplace, on, "FloskelReplace"); }
void roTextBox::setWaehrung(const QString &currency) { keep(m_waehrung, currency, "Währung"); }
void roTextBox::setEuroFaktor(const QString &factor) { keep(m_euroFaktor, factor, "EuroFaktor"); }
void roTextBox::setHelpFile(const QString &path) { keep(m_helpFile, path, "HelpFile"); }
void roTextBox::setLinkTopic(const QString &topic) { keep(m_linkTopic, topic, "LinkTopic"); }
void roTextBox::setLinkItem(const QString &item) { keep(m_linkItem, item, "LinkItem"); }
void roTextBox::setLinkMode(int mode) { keep(m_linkMode, mode, "LinkMode"); }
void roTextBox::setLinkTimeout(int timeout) { keep(m_linkTimeout, timeout, "LinkTimeout"); }
void roTextBox::setWhatsThisHelpID(int id) { keep(m_whatsThisHelpId, id, "WhatsThisHelpID"); }

void roTextBox::setEnabledFlag(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    applyEnabled();
    announce("Enabled");
}

// On a form being designed the flag is only kept, so the field stays editable there.
void roTextBox::applyEnabled()
{
    if (ambientUserMode(this))
        setEnabled(m_enabled);
}

void roTextBox::setShowButton(bool on)
{
    if (on == m_showButton)
        return;
    m_showButton = on;
    announce("ShowButton");
    SetupButton();
}

void roTextBox::setPictureUp(const QPixmap &picture)
{
    if (samePicture(picture, m_pictureUp))
        return;
    m_pictureUp = picture;
    announce("PictureUp");
    SetupButton();
}

void roTextBox::setPictureDown(const QPixmap &picture)
{
    if (samePicture(picture, m_pictureDown))
        return;
    m_pictureDown = picture;
    announce("PictureDown");
    SetupButton();
}

void roTextBox::setToolTipButton(const QString &toolTip)
{
    if (toolTip == m_toolTipButton)
        return;
    m_toolTipButton = toolTip;
    m_picture1->setToolTip(toolTip);
    announce("ToolTipButton");
}

// ---- appearance of the inner field ----

void roTextBox::setBackColor(uint oleColor)
{
    if (oleColor == m_backColor)
        return;
    m_backColor = oleColor;
    applyColours();
    update(); // the frame's innermost line has the back colour
    announce("BackColor");
}

void roTextBox::setForeColor(uint oleColor)
{
    if (oleColor == m_foreColor)
        return;
    m_foreColor = oleColor;
    applyColours();
    announce("ForeColor");
}

void roTextBox::applyColours()
{
    m_txBase->setColours(colorFromOleColor(m_backColor, palette()), colorFromOleColor(m_foreColor, palette()));
}

void roTextBox::setFontProperty(const QFont &font)
{
    if (font == this->font())
        return;
    setFont(font);
    announce("Font");
}

void roTextBox::setMousePointer(int pointer)
{
    if (pointer == m_mousePointer)
        return;
    m_mousePointer = pointer;
    applyPointer();
    announce("MousePointer");
}

void roTextBox::setMouseIcon(const QPixmap &icon)
{
    if (samePicture(icon, m_mouseIcon))
        return;
    m_mouseIcon = icon;
    applyPointer();
    m_picture1->unsetCursor();
    announce("MouseIcon");
}

void roTextBox::applyPointer()
{
    const std::optional<QCursor> cursor = cursorForMousePointer(m_mousePointer, m_mouseIcon);
    m_txBase->setEditorCursor(cursor.value_or(QCursor(Qt::IBeamCursor)));
}

bool roTextBox::Locked() const
{
    return m_txBase->isReadOnly();
}

void roTextBox::setLocked(bool locked)
{
    if (locked == Locked())
        return;
    m_txBase->setReadOnly(locked);
    announce("Locked");
}

void roTextBox::setPasswordChar(const QString &character)
{
    const QString first = character.left(1);
    if (first == m_passwordChar)
        return;
    m_passwordChar = first;
    m_txBase->setPasswordCharacter(m_passwordChar.isEmpty() ? QChar() : m_passwordChar[0]);
    announce("PasswordChar");
}

int roTextBox::SelStart() const
{
    return m_txBase->selectionStart();
}

void roTextBox::setSelStart(int start)
{
    select(start, 0, "SelStart");
}

int roTextBox::SelLength() const
{
    return m_txBase->selectionLength();
}

void roTextBox::setSelLength(int length)
{
    select(SelStart(), length, "SelLength");
}

// The editor keeps the selection within the text, so whether anything changed shows
// only afterwards.
void roTextBox::select(int start, int length, const char *persistedName)
{
    const int startBefore = SelStart();
    const int lengthBefore = SelLength();
    m_txBase->setSelection(start, length);
    if (SelStart() != startBefore || SelLength() != lengthBefore)
        announce(persistedName);
}

QString roTextBox::SelText() const
{
    return m_txBase->selectedText();
}

void roTextBox::setSelText(const QString &text)
{
    // Nothing to put in and nothing selected to replace: the field stays as it is.
    if (text.isEmpty() && SelLength() == 0)
        return;
    m_txBase->insert(text);
    announce("SelText");
}

void roTextBox::setOLEDragMode(int mode)
{
    if (mode == m_oleDragMode)
        return;
    m_oleDragMode = mode;
    applyDragAndDrop();
    announce("OLEDragMode");
}

void roTextBox::setOLEDropMode(int mode)
{
    if (mode == m_oleDropMode)
        return;
    m_oleDropMode = mode;
    applyDragAndDrop();
    announce("OLEDropMode");
}

void roTextBox::applyDragAndDrop()
{
    for (QWidget *editor : m_txBase->editors()) {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setDragEnabled(m_oleDragMode == 1);
        editor->setAcceptDrops(m_oleDropMode != 0);
    }
}

qulonglong roTextBox::hwnd() const
{
    return static_cast<qulonglong>(m_txBase->editor()->effectiveWinId());
}

void roTextBox::Refresh()
{
    m_txBase->editor()->update();
    update();
}

void roTextBox::ShowAboutBox()
{
    AboutDialog dialog(this);
    dialog.exec();
}

// ---- keys ----

void roTextBox::HandleKeyPress(short &keyAscii)
{
    const auto character = static_cast<char16_t>(keyAscii);
    if (isMasked()) {
        const InputMask::Edit edit =
            m_mask.type(Text(), SelStart(), SelLength(), character, m_alwaysUpper);
        if (!edit.accepted) {
            keyAscii = 0;
            return;
        }
        if (edit.passOn) {
            emit KeyPress(keyAscii);
            return;
        }
        // A locked field is read-only to the user: the caret moves, the text stays.
        if (!Locked())
            setInnerText(edit.text);
        m_txBase->setCaret(edit.caret);
        keyAscii = 0;
        return;
    }
    if (IsRefusedAtMaxLength(character, SelLength() > 0, m_maxLength, Text().size())) {
        keyAscii = 0;
        return;
    }
    const std::optional<char16_t> accepted =
        FilteredCharacter(effectiveFormat(), character, m_nachkomma, m_alwaysUpper);
    if (!accepted) {
        keyAscii = 0;
        return;
    }
    keyAscii = static_cast<short>(*accepted);
    emit KeyPress(keyAscii);
}

// Returns true when the event must not reach the editor.
bool roTextBox::previewKeyEvent(QKeyEvent *event)
{
    short keyCode = static_cast<short>(virtualKeyCode(*event));
    short shift = static_cast<short>(modifierMask(*event));
    if (event->type() == QEvent::KeyRelease) {
        emit KeyUp(keyCode, shift);
        return false;
    }
    // Keys without a code (symbols of other layouts) raise no KeyDown and are typed.
    if (keyCode != 0) {
        HandleKeyDown(keyCode, shift);
        if (keyCode == 0)
            return true;
    }
    if (!MultiLine()
        && (keyCode == VirtualKey::Prior || keyCode == VirtualKey::Next
            || keyCode == VirtualKey::Up || keyCode == VirtualKey::Down))
        return true;
    const char16_t typed = typedCharacter(*event);
    if (typed != 0) {
        short keyAscii = static_cast<short>(typed);
        HandleKeyPress(keyAscii);
        if (keyAscii == 0)
            return true;
        if (!MultiLine() && keyAscii == KeyAscii::Enter)
            return true;
        if (keyAscii != static_cast<short>(typed)) {
            // The filter or the host chose another character: type that one instead.
            const QChar replacement(static_cast<char16_t>(keyAscii));
            if (replacement.isPrint() && !Locked())
                m_txBase->insert(replacement);
            return true;
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return true;
    }
    return false;
}

// Text composed by an input method (dead keys, compose sequences) goes through the same
// filter as keys; free text takes it as it comes.
bool roTextBox::previewComposedText(QInputMethodEvent *event)
{
    if (effectiveFormat() == rsText)
        return false;
    typeText(event->commitString());
    return true;
}

void roTextBox::typeText(const QString &text)
{
    if (Locked())
        return;
    for (QChar character : text) {
        short keyAscii = static_cast<short>(character.unicode());
        HandleKeyPress(keyAscii);
        // A mask field has taken the character itself (and left 0).
        const QChar typed(static_cast<char16_t>(keyAscii));
        if (keyAscii != 0 && (typed.isPrint() || typed == u'\n' || typed == u'\t'))
            m_txBase->insert(typed);
    }
}

// Pasted text is typed: it gets no further than MaxLength, and in every format but free
// text only the characters the format takes arrive (into a mask position by
// position). A single-line field takes the first line. Line breaks and tabs are the
// only control characters pasted text brings along; the others are keys, not text.
void roTextBox::paste(QClipboard::Mode mode)
{
    QString text = QGuiApplication::clipboard()->text(mode);
    text.remove(u'\r');
    if (!MultiLine())
        text = text.section(u'\n', 0, 0);
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\n' && c != u'\t'; });
    typeText(text);
}

// The editor's own context menu, whose Paste pastes as the keys do.
void roTextBox::showContextMenu(QPoint globalPosition)
{
    QMenu *menu = m_txBase->createContextMenu([this] { paste(QClipboard::Clipboard); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// ---- mouse and focus ----

bool roTextBox::previewMouseEvent(QObject *watched, QMouseEvent *event)
{
    const QPointF twips(pixelsToTwips(qRound(event->position().x())),
                        pixelsToTwips(qRound(event->position().y())));
    short button = mouseButtonCode(event->type() == QEvent::MouseMove ? event->buttons() : event->button());
    short shift = static_cast<short>(modifierMask(event->modifiers()));
    float x = static_cast<float>(twips.x());
    float y = static_cast<float>(twips.y());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_mouseFocus = true;
        emit MouseDown(button, shift, x, y);
        return false;
    case QEvent::MouseMove:
        if (m_txBase->editor()->toolTip() != toolTip())
            m_txBase->editor()->setToolTip(toolTip());
        emit MouseMove(button, shift, x, y);
        return false;
    case QEvent::MouseButtonRelease: {
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            // Pasting the selection with the middle button is a paste like the others.
            m_txBase->setCaret(m_txBase->positionAt(event->position().toPoint()));
            paste(QClipboard::Selection);
        } else {
            // The editor finishes its selection first; Click reports the one it made.
            static_cast<QObject *>(watched)->event(event);
        }
        m_mouseFocus = false;
        emit MouseUp(button, shift, x, y);
        m_savedSelStart = SelStart();
        m_savedSelLength = SelLength();
        emit Click();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The editor selects the word first; the phrase menu then opens behind it.
        static_cast<QObject *>(watched)->event(event);
        doubleClicked(event->globalPosition().toPoint());
        return true;
    default:
        return false;
    }
}

bool roTextBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return previewKeyEvent(static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return previewComposedText(static_cast<QInputMethodEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (watched == m_txBase->mouseSurface())
            return previewMouseEvent(watched, static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::ContextMenu:
        if (watched != m_txBase->mouseSurface())
            return false;
        showContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void roTextBox::arriveInField(Qt::FocusReason reason)
{
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (!byKeyboard || m_mouseFocus)
        return;
    if (m_autoSelect)
        m_txBase->setSelection(0, static_cast<int>(Text().size()));
    else
        m_txBase->setCaret(SelStart() + SelLength());
}

void roTextBox::leaveField()
{
    m_noChangeEvent = true;
    const QString current = Text();
    const QString normal = TextOnLeaving(effectiveFormat(), current, m_nachkomma, m_min, m_max);
    if (normal != current)
        setInnerText(normal);
    m_noChangeEvent = false;
}

// ---- layout and frame ----

int roTextBox::buttonAllowance() const
{
    const bool shown = m_format == rsCounter || (m_showButton && !m_picture1->face().isNull());
    return shown ? m_picture1->width() - 2 : 0;
}

int roTextBox::minimumHeightPixels() const
{
    return twipsToPixels(285);
}

int roTextBox::minimumWidthPixels() const
{
    return twipsToPixels(105) + buttonAllowance();
}

void roTextBox::layoutParts()
{
    if (m_inResize)
        return;
    m_inResize = true;
    const int c = buttonAllowance();
    const int minWidth = minimumWidthPixels();
    const int minHeight = minimumHeightPixels();
    if (width() < minWidth || height() < minHeight) {
        const QSize enlarged(std::max(width(), minWidth), std::max(height(), minHeight));
        m_txBase->setGeometry(InnerOffset, InnerOffset, enlarged.width() - 5, enlarged.height() - 5);
        resize(enlarged);
    } else {
        m_txBase->setGeometry(InnerOffset, InnerOffset, width() - c - 5, height() - 5);
        m_picture1->move(width() - m_picture1->width(), 0);
    }
    update();
    m_inResize = false;
    m_txBase->raise();
    m_picture1->raise();
}

void roTextBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The built-in button pictures have the field's height.
    if (event->oldSize().height() != height())
        SetupButton();
    else
        layoutParts();
}

void roTextBox::DrawBorder(QPainter &painter)
{
    const int a = width() - 1;
    const int b = height() - 1;
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setPen(colorFromOleColor(SystemColor::Highlight3D, pal));
    painter.drawRect(0, 0, a, b);
    painter.setPen(colorFromOleColor(SystemColor::ButtonShadow, pal));
    painter.drawLine(0, 0, a, 0);
    painter.drawLine(0, 1, 0, b);
    painter.setPen(colorFromOleColor(SystemColor::DarkShadow3D, pal));
    painter.drawLine(1, 1, a - 1, 1);
    painter.drawLine(1, 2, 1, b - 1);
    painter.setPen(colorFromOleColor(m_backColor, pal));
    painter.drawLine(2, 2, a - 1, 2);
    painter.drawLine(2, 2, 2, b - 1);
    // The inner field does not reach the right and bottom lines; fill behind it too.
    painter.fillRect(QRect(3, 3, a - 3, b - 3), colorFromOleColor(m_backColor, pal));
    painter.setPen(colorFromOleColor(SystemColor::Light3D, pal));
    painter.drawLine(1, b - 1, a - 1, b - 1);
    painter.drawLine(a - 1, 1, a - 1, b - 1);
}

void roTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawBorder(painter);
}

void roTextBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

QSize roTextBox::sizeHint() const
{
    const int height = std::max(minimumHeightPixels(), m_txBase->sizeHint().height() + 5);
    return {120 + buttonAllowance(), MultiLine() ? height * 3 : height};
}

QSize roTextBox::minimumSizeHint() const
{
    return {minimumWidthPixels(), std::max(minimumHeightPixels(), m_txBase->sizeHint().height() + 5)};
}

} // namespace Kestin
