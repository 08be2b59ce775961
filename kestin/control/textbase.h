// The inner field of the input control (txBase): one text editor without a border that
// is single-line or multi-line as the control's MultiLine flag says. Single-line it is a
// line edit (so that a password character can be shown), multi-line a plain-text editor
// that wraps at the field's width. Everything the control does with its text goes
// through here, whichever editor is shown.
#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProxyStyle;

namespace Kestin {

class TextBase : public QWidget
{
    Q_OBJECT

public:
    explicit TextBase(QWidget *parent = nullptr);

    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);

    // The editor that is shown: the one that receives keys, mouse and focus.
    QWidget *editor() const;
    // The widget that receives the mouse events of the editor.
    QWidget *mouseSurface() const;
    // Both editors, for installing event filters.
    QList<QWidget *> editors() const;

    QString text() const;
    void setText(const QString &text);

    // The caret stands before the character with this number (0 = before the first).
    int selectionStart() const;
    int selectionLength() const;
    QString selectedText() const;
    void setSelection(int start, int length);
    void setCaret(int position);
    // Replaces the selection (or inserts at the caret) and puts the caret behind it.
    void insert(const QString &text);
    // The caret position nearest to a point of the mouse surface.
    int positionAt(QPoint point) const;
    // The editor's own context menu (undo, cut, copy, paste, …), for the caller to show
    // and delete, whose Paste calls paste instead of pasting unfiltered.
    QMenu *createContextMenu(const std::function<void()> &paste);

    void setAlignment(Qt::Alignment alignment);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // A null character shows the text as typed.
    void setPasswordCharacter(QChar character);
    void setEditorCursor(const QCursor &cursor);
    void setColours(const QColor &base, const QColor &text);

    // Called after an editor received or lost the focus, with the reason.
    std::function<void(Qt::FocusReason)> onFocusIn;
    std::function<void(Qt::FocusReason)> onFocusOut;

    QSize sizeHint() const override;

signals:
    void textChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_line;
    QPlainTextEdit *m_plain;
    QProxyStyle *m_passwordStyle = nullptr;
    bool m_multiLine = false;
};

} // namespace Kestin
