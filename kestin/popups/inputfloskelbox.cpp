// The phrase entry window.
#include "kestin/popups/inputfloskelbox.h"

#include "kestin/popups/popupwindow.h"
#include "kestin/rules/phraselist.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kestin {

// The caller's title and heading are shown as given. The window closes with Escape or the close
// box like any QDialog, and those paths give "" through the finished handler below.
InputFloskelBox::InputFloskelBox(const QString &title, const QString &heading, QWidget *parent)
    : QDialog(parent)
    , m_label1(new QLabel(heading, this))
    , m_eingabe(new QLineEdit(this))
{
    setWindowTitle(title);
    setFont(PopUpFont(font(), false));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(PopUpFont(font(), true));
    m_eingabe->setObjectName(QStringLiteral("Eingabe"));
    m_eingabe->installEventFilter(this);
    // With a "&" in heading, the label's mnemonic moves the focus into the entry.
    m_label1->setBuddy(m_eingabe);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    // OK starts disabled because textChanged has not fired yet; setEntry with non-blank text
    // enables it through the handler below.
    m_ok->setEnabled(false);
    buttons->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_eingabe, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(!PhraseFromEntry(text).isEmpty()); });
    // finished fires on every way of closing, so m_result is set anew each time: the cleaned entry
    // when accepted, "" otherwise.
    connect(this, &QDialog::finished, this, [this](int result) {
        m_result = result == QDialog::Accepted ? PhraseFromEntry(m_eingabe->text()) : QString();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_eingabe);
    layout->addStretch();
    layout->addWidget(buttons);
    // This comes after the layout is filled, since the set-up activates the layout and may grow
    // the fixed size to its minimum.
    SetUpPopUpWindow(*this, QSize(3735, 1410));
}

void InputFloskelBox::setEntry(const QString &text)
{
    m_eingabe->setText(text);
}

QString InputFloskelBox::ask()
{
    m_eingabe->setFocus();
    // By the time exec returns, finished has fired, so m_result already holds this round's answer.
    exec();
    return m_result;
}

// selectAll is queued so it runs after the focus change has been handled, not inside it.
bool InputFloskelBox::eventFilter(QObject *watched, QEvent *event)
{
    // Coming into the entry, by any way, selects what it holds, ready to be typed over.
    if (watched == m_eingabe && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_eingabe, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

} // namespace Kestin
