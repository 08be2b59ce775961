// The amount box.
#include "kestin/popups/eingabebox.h"

#include "platform/dialogservice.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace Kestin {

namespace {

// Lets only the characters of the kind into the entry, typed or pasted, and turns a
// "." into the decimal comma of an amount.
class EntryCharacters : public QValidator
{
public:
    // The validator copies the kind, so a later InitMain with another kind needs a new validator.
    EntryCharacters(const BetragKind &kind, QObject *parent)
        : QValidator(parent)
        , m_kind(kind)
    {
    }

    // The text is rebuilt from the characters the kind accepts, possibly replaced. The caret is
    // put after the last kept character that stood before it. For "1a2" with the caret after "a"
    // (position 2), "1" is kept by then, so the result is "12" with the caret at 1. The answer is
    // always Acceptable, so typing is never blocked; only the OK button judges the entry.
    State validate(QString &input, int &position) const override
    {
        QString taken;
        int takenPosition = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (const auto c = FilteredEntryCharacter(input[i], m_kind))
                taken += *c;
            if (i + 1 == position)
                takenPosition = static_cast<int>(taken.size());
        }
        input = taken;
        position = takenPosition;
        return Acceptable;
    }

private:
    BetragKind m_kind;
};

} // namespace

EingabeBox::EingabeBox(QWidget *parent)
    : QDialog(parent)
    , m_eingabe(new QLineEdit(this))
{
    setFont(PopUpFont(font(), false));
    auto *label2 = new QLabel(QStringLiteral("Betrag:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(m_eingabe);
    m_eingabe->setObjectName(QStringLiteral("Eingabe"));
    m_eingabe->setAlignment(Qt::AlignRight);
    m_eingabe->installEventFilter(this);
    // The entry is focused before the box shows, so it is the first focused widget and its text
    // gets selected.
    m_eingabe->setFocus();
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    // OK starts disabled and is enabled by textChanged only for an entry worth something of the
    // current kind.
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    connect(m_eingabe, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(EntryIsWorthSomething(text, m_kind)); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The entry is formatted again before it is read, so the result is in the kind's form even
        // when the entry never lost focus.
        formatEntry();
        m_result = m_eingabe->text();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Escape, the close box and "&Abbrechen" all end in reject, so all of them leave Result empty.
    connect(this, &QDialog::rejected, this, [this] { m_result.clear(); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(label2, 0, 0);
    layout->addWidget(m_eingabe, 0, 1);
    layout->addWidget(m_ok, 1, 0);
    layout->addWidget(cancel, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    SetUpPopUpWindow(*this, QSize(2790, 1215));
}

void EingabeBox::InitMain(const QString &caption, const BetragKind &kind, int maxLength)
{
    setWindowTitle(caption);
    m_kind = kind;
    // The old validator is deleted so that repeated InitMain calls do not pile validators up under
    // the entry, which parents the new one.
    delete m_eingabe->validator();
    m_eingabe->setValidator(new EntryCharacters(kind, m_eingabe));
    // A length of 0 or less falls back to 32767, QLineEdit's own default maximum.
    m_eingabe->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

void EingabeBox::formatEntry()
{
    m_eingabe->setText(FormattedEntry(m_eingabe->text(), m_kind));
}

bool EingabeBox::eventFilter(QObject *watched, QEvent *event)
{
    // The selection is queued so it runs after the line edit has handled the focus change itself,
    // which could otherwise place the caret over it.
    if (watched == m_eingabe) {
        // Coming into the entry selects what it holds; leaving it writes it as its
        // kind of number.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(m_eingabe, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (event->type() == QEvent::FocusOut && isVisible())
            formatEntry();
    }
    return QDialog::eventFilter(watched, event);
}

// A busy pointer the caller left on shows as the normal pointer while the box asks.
void EingabeBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag pairs each override pushed on show with exactly one restore on hide, keeping the
    // application's cursor stack balanced.
    if (!m_pointerOverridden) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_pointerOverridden = true;
    }
}

void EingabeBox::hideEvent(QHideEvent *event)
{
    if (m_pointerOverridden) {
        QApplication::restoreOverrideCursor();
        m_pointerOverridden = false;
    }
    QDialog::hideEvent(event);
}

std::optional<QString> AddBetragWithBox(QWidget *field, const QString &fieldText, const BetragKind &kind,
                                        int maxLength, bool subtract, const PlacePopUpFunction &place)
{
    // The box lives on the stack and is parented to the field for the length of the modal exec().
    EingabeBox box(field);
    box.InitMain(BetragCaption(subtract), kind, maxLength);
    place(&box);
    box.exec();
    // An empty Result means the box was cancelled, so nothing is added and no message shows.
    if (box.Result().isEmpty())
        return std::nullopt;
    const auto sum = AddBetragToText(fieldText, box.Result(), kind, subtract);
    // A refusal is shown as a critical message over the field, and the field's text stays as it
    // was.
    if (const auto *refusal = std::get_if<BetragRefusal>(&sum)) {
        Dialogs().showMessage(field, {DialogService::Icon::Critical, BetragCaption(subtract),
                                      BetragRefusalText(*refusal, kind, subtract)});
        return std::nullopt;
    }
    return std::get<QString>(sum);
}

} // namespace Kestin
