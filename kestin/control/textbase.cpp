// The inner field of the input control.
#include "kestin/control/textbase.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextBlock>
#include <QTextCursor>

namespace Kestin {

namespace {

// An editor that tells its owner about focus changes after handling them itself, so
// that the owner's selection rules have the last word.
template<class Editor>
class FocusReporting : public Editor
{
public:
    // Both editors are children of the owner, so they live and die with it.
    FocusReporting(TextBase *owner)
        : Editor(owner)
        , m_owner(owner)
    {
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        // The editor handles the event first, so the owner's callback sees the caret and selection
        // the editor has just set and can change them; a callback that is not set is skipped.
        Editor::focusInEvent(event);
        if (m_owner->onFocusIn)
            m_owner->onFocusIn(event->reason());
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        Editor::focusOutEvent(event);
        if (m_owner->onFocusOut)
            m_owner->onFocusOut(event->reason());
    }

private:
    TextBase *m_owner;
};

// Shows a chosen character in place of every character of a password field.
class PasswordStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Set by setPasswordCharacter before the style is given to the editor.
    QChar character;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // The editor asks its style for the password character as a Unicode number.
        if (hint == SH_LineEdit_PasswordCharacter)
            return character.unicode();
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

// Both editors always exist, but only one is shown; the control starts single-line, with the plain
// editor hidden and the line editor taking the focus.
TextBase::TextBase(QWidget *parent)
    : QWidget(parent)
    , m_line(new FocusReporting<QLineEdit>(this))
    , m_plain(new FocusReporting<QPlainTextEdit>(this))
{
    m_line->setFrame(false);
    // The control enforces its own maximum length, so the editor never cuts a text.
    m_line->setMaxLength(std::numeric_limits<int>::max());
    m_plain->setFrameShape(QFrame::NoFrame);
    m_plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on, as it does from the line editor, instead of typing a tab.
    m_plain->setTabChangesFocus(true);
    m_plain->document()->setDocumentMargin(1);
    m_plain->hide();
    setFocusProxy(m_line);
    setFocusPolicy(Qt::StrongFocus);
    // Each editor's change is passed on only while that editor is the one in use, so text moved
    // into the hidden editor is never announced.
    connect(m_line, &QLineEdit::textChanged, this, [this] {
        if (!m_multiLine)
            emit textChanged();
    });
    connect(m_plain, &QPlainTextEdit::textChanged, this, [this] {
        if (m_multiLine)
            emit textChanged();
    });
}

void TextBase::setMultiLine(bool multiLine)
{
    if (multiLine == m_multiLine)
        return;
    // Text, selection and focus must be read before the flag changes, since text() and the
    // selection read whichever editor the flag names.
    const QString current = text();
    const int start = selectionStart();
    const int length = selectionLength();
    const bool hadFocus = editor()->hasFocus();
    m_multiLine = multiLine;
    {
        // Moving the text to the other editor is not a change of the text.
        const QSignalBlocker blocker(this);
        // text() now reads the new editor, so the text is written only where it differs; the old
        // editor keeps its stale copy.
        setText(current);
    }
    m_line->setVisible(!multiLine);
    m_plain->setVisible(multiLine);
    // The focus proxy follows the visible editor, so focus given to TextBase lands in it.
    setFocusProxy(editor());
    setSelection(start, length);
    if (hadFocus)
        editor()->setFocus(Qt::OtherFocusReason);
}

QWidget *TextBase::editor() const
{
    return m_multiLine ? static_cast<QWidget *>(m_plain) : m_line;
}

QWidget *TextBase::mouseSurface() const
{
    // The plain editor takes its mouse events on its viewport, not on itself.
    return m_multiLine ? m_plain->viewport() : m_line;
}

QList<QWidget *> TextBase::editors() const
{
    // All three widgets, hidden ones included, for callers that must reach each of them whichever
    // mode is on.
    return {m_line, m_plain, m_plain->viewport()};
}

QString TextBase::text() const
{
    return m_multiLine ? m_plain->toPlainText() : m_line->text();
}

void TextBase::setText(const QString &text)
{
    // An unchanged text is not written again, so the editor neither signals a change nor moves its
    // caret.
    if (text == this->text())
        return;
    if (m_multiLine)
        m_plain->setPlainText(text);
    else
        m_line->setText(text);
}

int TextBase::selectionStart() const
{
    if (m_multiLine)
        return m_plain->textCursor().selectionStart();
    // QLineEdit gives -1 as selection start when nothing is selected, so the caret position stands
    // in for it.
    return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
}

int TextBase::selectionLength() const
{
    if (m_multiLine) {
        const QTextCursor cursor = m_plain->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }
    return m_line->selectionLength();
}

QString TextBase::selectedText() const
{
    return text().mid(selectionStart(), selectionLength());
}

// Out-of-range values are clamped to the text: with "abc", setSelection(5, 2) becomes a caret at
// 3, and setSelection(-1, 10) selects all 3 characters.
void TextBase::setSelection(int start, int length)
{
    const int size = static_cast<int>(text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (m_multiLine) {
        QTextCursor cursor = m_plain->textCursor();
        cursor.setPosition(start);
        // The anchor sits at start and the cursor at the end of the selection, as in the line
        // editor.
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        m_plain->setTextCursor(cursor);
    } else if (length > 0) {
        m_line->setSelection(start, length);
    } else {
        // A zero length clears any selection and only places the caret.
        m_line->deselect();
        m_line->setCursorPosition(start);
    }
}

void TextBase::setCaret(int position)
{
    setSelection(position, 0);
}

void TextBase::insert(const QString &text)
{
    // Both editors put the text at the caret, in place of any selection.
    if (m_multiLine)
        m_plain->insertPlainText(text);
    else
        m_line->insert(text);
}

int TextBase::positionAt(QPoint point) const
{
    // The point is taken in the coordinates of mouseSurface(): the viewport in multi-line mode,
    // the line editor otherwise.
    if (m_multiLine)
        return m_plain->cursorForPosition(point).position();
    return m_line->cursorPositionAt(point);
}

QMenu *TextBase::createContextMenu(const std::function<void()> &paste)
{
    // The menu comes from the editor in use and belongs to the caller.
    QMenu *menu = m_multiLine ? m_plain->createStandardContextMenu() : m_line->createStandardContextMenu();
    // The editors name no entry of their menu; Paste is the one that shows the paste
    // shortcut.
    const QString pasteShortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions()) {
        if (!pasteShortcut.isEmpty() && action->text().endsWith(pasteShortcut)) {
            // The editor's own paste is disconnected, so only the given paste function runs.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, paste);
        }
    }
    return menu;
}

void TextBase::setAlignment(Qt::Alignment alignment)
{
    // Only the single-line editor is centred vertically; the plain editor's text option sets the
    // horizontal alignment alone.
    m_line->setAlignment(alignment | Qt::AlignVCenter);
    QTextOption option = m_plain->document()->defaultTextOption();
    option.setAlignment(alignment);
    m_plain->document()->setDefaultTextOption(option);
}

void TextBase::setReadOnly(bool readOnly)
{
    m_line->setReadOnly(readOnly);
    m_plain->setReadOnly(readOnly);
}

bool TextBase::isReadOnly() const
{
    // Both editors are always set together, so the line editor stands for both.
    return m_line->isReadOnly();
}

void TextBase::setPasswordCharacter(QChar character)
{
    // A null character brings back normal echo; the style stays installed, and only the
    // single-line editor shows password characters.
    if (character.isNull()) {
        m_line->setEchoMode(QLineEdit::Normal);
        return;
    }
    if (!m_passwordStyle) {
        // Made once and parented to TextBase, so it is deleted with the control.
        auto *style = new PasswordStyle;
        style->setParent(this);
        m_passwordStyle = style;
    }
    static_cast<PasswordStyle *>(m_passwordStyle)->character = character;
    m_line->setEchoMode(QLineEdit::Password);
    // The editor reads its password character from its style when the style changes.
    if (m_line->style() != m_passwordStyle) {
        m_line->setStyle(m_passwordStyle);
    } else {
        // When the style is already in place, the event is sent directly so that the editor reads
        // the new character.
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(m_line, &styleChange);
    }
}

void TextBase::setEditorCursor(const QCursor &cursor)
{
    m_line->setCursor(cursor);
    // On the plain editor the pointer goes on its viewport, the surface the mouse actually moves
    // over.
    m_plain->viewport()->setCursor(cursor);
}

void TextBase::setColours(const QColor &base, const QColor &text)
{
    // Both editors get the colours, so a switch between single-line and multi-line keeps them.
    for (QWidget *editor : {static_cast<QWidget *>(m_line), static_cast<QWidget *>(m_plain)}) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        editor->setPalette(palette);
    }
}

QSize TextBase::sizeHint() const
{
    // The size hint is the line editor's in both modes.
    return m_line->sizeHint();
}

void TextBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The hidden editor is resized too, so a switch shows it at the right size at once.
    m_line->setGeometry(rect());
    m_plain->setGeometry(rect());
}

} // namespace Kestin
