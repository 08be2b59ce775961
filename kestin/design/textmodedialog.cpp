// The dialog around the property page TextMode.
#include "kestin/design/textmodedialog.h"

#include "kestin/design/textmodepage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kestin {

// The page is built first so that its window title can become the dialog's. The writer is held by
// reference, so it must outlive the dialog.
TextModeDialog::TextModeDialog(const QList<QObject *> &controls, PropertyWriter &writer, QWidget *parent)
    : QDialog(parent)
    , m_page(new TextModePage(this))
    , m_writer(writer)
{
    setWindowTitle(m_page->windowTitle());
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    m_applyButton = buttons->addButton(QStringLiteral("Ü&bernehmen"), QDialogButtonBox::ApplyRole);
    m_applyButton->setObjectName(QStringLiteral("Apply"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &TextModeDialog::apply);
    // Apply follows the page's modified mark. It is enabled when a change sets the mark and
    // disabled again when applying clears it.
    connect(m_page, &TextModePage::modifiedChanged, m_applyButton, &QPushButton::setEnabled);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_page->setControls(controls);
    // With an empty list, setControls emits nothing, so the button's first state is set here from
    // the mark itself.
    m_applyButton->setEnabled(m_page->isModified());
}

void TextModeDialog::apply()
{
    m_page->apply(m_writer);
}

void TextModeDialog::accept()
{
    // OK writes only pending changes. What an earlier Apply wrote stays, even after Cancel.
    if (m_page->isModified())
        apply();
    QDialog::accept();
}

} // namespace Kestin
