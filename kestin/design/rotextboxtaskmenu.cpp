// The "TextMode…" entry of roTextBox's context menu in Qt Designer.
#include "kestin/design/rotextboxtaskmenu.h"

#include "kestin/control/rotextbox.h"
#include "kestin/design/textmodedialog.h"
#include "kestin/rules/textmodesettings.h"

#include <QAction>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace Kestin {

namespace {

// Writes through the form window's cursor, all writes of one Apply as one undo step.
class FormWindowWriter : public PropertyWriter
{
public:
    explicit FormWindowWriter(QDesignerFormWindowInterface *form)
        : m_form(form)
    {
    }

    void begin(const QList<QObject *> &controls) override
    {
        m_form->beginCommand(QStringLiteral("TextMode"));
        // Setting Format or Mask also changes the text, the maximum length and the
        // alignment. Their values are recorded first, so that undoing Apply, which
        // restores Format last, ends with the values they had before.
        for (QObject *control : controls) {
            for (const char *name : {"Text", "MaxLength", "Alignment"})
                write(control, name, control->property(name));
        }
    }

    void end() override { m_form->endCommand(); }

    void write(QObject *control, const char *name, const QVariant &value) override
    {
        auto *widget = qobject_cast<QWidget *>(control);
        const auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_form->core()->extensionManager(), control);
        if (!widget || !sheet || sheet->indexOf(QLatin1String(name)) < 0)
            return;
        m_form->cursor()->setWidgetProperty(widget, QLatin1String(name), value);
    }

private:
    QDesignerFormWindowInterface *m_form;
};

} // namespace

roTextBoxTaskMenu::roTextBoxTaskMenu(QWidget *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_textMode(new QAction(QStringLiteral("TextMode…"), this))
{
    m_textMode->setObjectName(QStringLiteral("TextMode"));
    connect(m_textMode, &QAction::triggered, this, &roTextBoxTaskMenu::openTextMode);
}

QList<QAction *> roTextBoxTaskMenu::taskActions() const
{
    return {m_textMode};
}

void roTextBoxTaskMenu::openTextMode()
{
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_box);
    if (!form)
        return;
    // Designer's selection has no stable order, so the widget whose menu was opened
    // comes first and is the one the page shows.
    QList<QObject *> controls{m_box};
    QDesignerFormWindowCursorInterface *cursor = form->cursor();
    for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
        QWidget *selected = cursor->selectedWidget(i);
        if (selected != m_box && qobject_cast<roTextBox *>(selected))
            controls << selected;
    }
    FormWindowWriter writer(form);
    // Owned by Designer's main window: a child of the form window would count as part of
    // the form being designed.
    TextModeDialog dialog(controls, writer, form->core()->topLevel());
    dialog.exec();
}

QObject *roTextBoxTaskMenuFactory::createExtension(QObject *object, const QString &iid, QObject *parent) const
{
    auto *box = qobject_cast<roTextBox *>(object);
    if (!box || iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    return new roTextBoxTaskMenu(box, parent);
}

} // namespace Kestin
