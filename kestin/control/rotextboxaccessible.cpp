// The accessible interfaces of roTextBox and its button.
#include "kestin/control/rotextboxaccessible.h"

#include "kestin/control/fieldbutton.h"
#include "kestin/control/rotextbox.h"
#include "kestin/control/textbase.h"
#include "kestin/rules/buttonrules.h"

#include <QAccessibleWidget>

namespace Kestin {

namespace {

// The control's own editor, whose accessible text the control passes on.
QWidget *editorOf(const roTextBox *box)
{
    return box->txBase()->editor();
}

// The control as one editable text: its name comes from its label, its text and caret
// from the editor inside it, and its only child is its button.
class RoTextBoxAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    // The whole control is reported as one editable text field, whatever format it has.
    explicit RoTextBoxAccessible(roTextBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // Asked for afresh on each call, so it follows whichever editor TextBase reports at that
    // moment; it can be null when Qt has no interface for that widget.
    QAccessibleInterface *editor() const
    {
        return QAccessible::queryAccessibleInterface(editorOf(static_cast<roTextBox *>(widget())));
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the value comes from the editor; the name, description and the other texts stay
        // with the control's own widget.
        if (t == QAccessible::Value) {
            const QAccessibleInterface *inner = editor();
            return inner ? inner->text(QAccessible::Value) : QString();
        }
        return QAccessibleWidget::text(t);
    }

    // The keyboard focus sits in the editor, not in the control, so focused is read from the
    // editor. Editable follows Locked, so a locked field is announced as read-only while it can
    // still be focused.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !static_cast<roTextBox *>(widget())->Locked();
        state.focusable = true;
        state.focused = editorOf(static_cast<roTextBox *>(widget()))->hasFocus();
        return state;
    }

    // The button is a child only while it is visible within the control. With the button hidden,
    // the control has no children, and index 0 yields null.
    int childCount() const override { return button() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && button() ? QAccessible::queryAccessibleInterface(button()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Matches on the underlying object, because the button's interface may be a different
        // instance from the one the caller holds.
        return child && child->object() == button() && button() ? 0 : -1;
    }

    // Without this, tools would find no text interface on the control, even though the methods
    // below implement it.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // the editor's text, caret and selection
    void selection(int index, int *start, int *end) const override { textOf()->selection(index, start, end); }
    // Every text and editing call is passed straight to the editor's interfaces, so the caret, the
    // selection and any change go through the editor itself.
    int selectionCount() const override { return textOf()->selectionCount(); }
    void addSelection(int start, int end) override { textOf()->addSelection(start, end); }
    void removeSelection(int index) override { textOf()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { textOf()->setSelection(index, start, end); }
    int cursorPosition() const override { return textOf()->cursorPosition(); }
    void setCursorPosition(int position) override { textOf()->setCursorPosition(position); }
    QString text(int start, int end) const override { return textOf()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return textOf()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return textOf()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return textOf()->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return textOf()->characterCount(); }
    QRect characterRect(int offset) const override { return textOf()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return textOf()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { textOf()->scrollToSubstring(start, end); }
    QString attributes(int offset, int *start, int *end) const override
    {
        return textOf()->attributes(offset, start, end);
    }
    void deleteText(int start, int end) override { editableTextOf()->deleteText(start, end); }
    void insertText(int offset, const QString &text) override { editableTextOf()->insertText(offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        editableTextOf()->replaceText(start, end, text);
    }

private:
    // Takes the first direct child of type FieldButton. Deeper descendants, such as pop-ups
    // parented lower down, are never counted.
    QWidget *button() const
    {
        auto *found = widget()->findChild<FieldButton *>(QString(), Qt::FindDirectChildrenOnly);
        return found && found->isVisibleTo(widget()) ? found : nullptr;
    }
    QAccessibleTextInterface *textOf() const { return editor()->textInterface(); }
    QAccessibleEditableTextInterface *editableTextOf() const { return editor()->editableTextInterface(); }
};

// The button at the field's edge, named by what it opens; pressing it is a click in
// its middle (in the counter, a click on its upper half counts up).
class FieldButtonAccessible : public QAccessibleWidget
{
public:
    // The role is fixed when Qt creates this interface: SpinBox for a counter, Button for every
    // other format.
    explicit FieldButtonAccessible(FieldButton *button)
        : QAccessibleWidget(button, isCounter(button) ? QAccessible::SpinBox : QAccessible::Button)
    {
        // Marks mouseUp as the signal by which the button controls something, for Qt's controller
        // relation.
        addControllingSignal(QStringLiteral("mouseUp(Qt::MouseButton,QPoint)"));
    }

    QString text(QAccessible::Text t) const override
    {
        // A name set by the host takes precedence; otherwise the name comes from the box's format.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return buttonName(static_cast<FieldButton *>(widget()));
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Unknown actions, and presses on a disabled button, do nothing.
        if (action != pressAction() || !widget()->isEnabled())
            return;
        auto *button = static_cast<FieldButton *>(widget());
        // The point is a quarter of the way down, so a counter counts up. For a 16×20 button it is
        // (8, 5). The horizontal middle serves the other formats.
        const QPoint middle(button->width() / 2, button->height() / 4);
        // Both signals are emitted directly, so the control handles a full press and release
        // without any real mouse event.
        emit button->mouseDown(Qt::LeftButton, middle);
        emit button->mouseUp(Qt::LeftButton, middle);
    }

private:
    static const roTextBox *boxOf(const FieldButton *button)
    {
        // Null when the button sits in some other parent. Then it is neither a counter nor named.
        return qobject_cast<const roTextBox *>(button->parentWidget());
    }
    static bool isCounter(const FieldButton *button)
    {
        const roTextBox *box = boxOf(button);
        return box && box->Format() == rsCounter;
    }
    static QString buttonName(const FieldButton *button)
    {
        const roTextBox *box = boxOf(button);
        if (!box)
            return QString();
        // The counter is checked first, before the format's pop-up is looked up. A format without
        // a pop-up leaves the name empty.
        if (box->Format() == rsCounter)
            return QStringLiteral("Zähler");
        switch (PopUpOfFormat(box->Format())) {
        case PopUpKind::Calendar: return QStringLiteral("Kalender");
        case PopUpKind::Calculator: return QStringLiteral("Rechner");
        case PopUpKind::Phrases: return QStringLiteral("Floskeln");
        case PopUpKind::None: break;
        }
        return QString();
    }
};

QAccessibleInterface *roTextBoxInterfaces(const QString &, QObject *object)
{
    // Any other object gets null, so Qt falls back to its other factories and its default
    // interfaces. The class-name key is not used.
    if (auto *box = qobject_cast<roTextBox *>(object))
        return new RoTextBoxAccessible(box);
    if (auto *button = qobject_cast<FieldButton *>(object))
        return new FieldButtonAccessible(button);
    return nullptr;
}

// Reports the control as focused when one of its editors takes the focus.
class FocusReporter : public QObject
{
public:
    // Parented to the box, so it is deleted along with it.
    explicit FocusReporter(roTextBox *box)
        : QObject(box)
        , m_box(box)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Never consumes the event. It only announces focus while assistive technology is active,
        // and it names the box, not the editor, as the focused object.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            QAccessibleEvent focus(m_box, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        return false;
    }

private:
    roTextBox *m_box;
};

} // namespace

void InstallRoTextBoxAccessibility(roTextBox *box)
{
    // A function-local static, so the factory is installed once per process, however many boxes
    // are created.
    static const bool installed = [] {
        QAccessible::installFactory(roTextBoxInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
    // Each box gets its own reporter. Only the editors that exist at this call are watched.
    auto *reporter = new FocusReporter(box);
    for (QWidget *editor : box->txBase()->editors())
        editor->installEventFilter(reporter);
}

} // namespace Kestin
