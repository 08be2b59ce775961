// The phrase list window.
#include "kestin/popups/floskelbox.h"

#include "kestin/popups/inputfloskelbox.h"
#include "kestin/popups/phrasemessages.h"
#include "kestin/popups/picturebutton.h"
#include "kestin/popups/popupplacement.h"
#include "platform/twips.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Kestin {

namespace {

const QString WindowTitle = QStringLiteral("Floskeln");

// Sizes in twips.
constexpr QSize WindowSize(2970, 3555);
constexpr QSize SmallButtonSize(360, 330);
constexpr QSize WideButtonSize(1275, 330);
constexpr int Margin = 105;
constexpr int EntryOverlap = 60;  // the entry window covers the list's bottom edge by this

} // namespace

FloskelBox::FloskelBox(QWidget *parent)
    : QDialog(parent)
    , m_liste(new QListWidget(this))
    , m_file(QString())
{
    setWindowTitle(WindowTitle);
    setFont(PopUpFont(font(), false));
    m_liste->setObjectName(QStringLiteral("Liste"));
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // A phrase wider than the list ends in "…" and shows whole as its tool tip.
    m_liste->setTextElideMode(Qt::ElideRight);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->installEventFilter(this);
    connect(m_liste, &QListWidget::itemSelectionChanged, this, &FloskelBox::updateButtons);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &FloskelBox::takePhrase);

    // Each button is created once, in this order, and stored at the slot of its enum value.
    const QList<std::pair<ToolbarButton, QString>> tips = {
        {ToolbarButton::Add, QStringLiteral("Neuer Eintrag")},
        {ToolbarButton::Change, QStringLiteral("Eintrag bearbeiten")},
        {ToolbarButton::Delete, QStringLiteral("Eintrag löschen")},
        {ToolbarButton::Close, QStringLiteral("Schließen")},
        {ToolbarButton::Take, QStringLiteral("Übernehmen")},
        {ToolbarButton::Cancel, QStringLiteral("Abbrechen")},
    };
    for (const auto &[button, tip] : tips) {
        QSize size = twipsToPixels(IsWideToolbarButton(button) ? WideButtonSize : SmallButtonSize);
        // The twips size is widened to the picture's minimum width, so a wide picture is never
        // clipped.
        size.setWidth(std::max(size.width(), ToolbarPictureMinimumWidth(button, *this)));
        auto *picture = new PictureButton(button, size, this);
        picture->setObjectName(QStringLiteral("Toolbar1_%1").arg(int(button)));
        picture->setAccessibleName(tip);
        if (!IsWideToolbarButton(button)) // the wide ones say it in their picture
            picture->setToolTip(tip);
        m_toolbar1[int(button)] = picture;
    }
    connect(toolbarButton(ToolbarButton::Add), &QAbstractButton::clicked, this, &FloskelBox::addPhrase);
    connect(toolbarButton(ToolbarButton::Change), &QAbstractButton::clicked, this, &FloskelBox::changePhrase);
    connect(toolbarButton(ToolbarButton::Delete), &QAbstractButton::clicked, this, &FloskelBox::deletePhrase);
    // Close and Cancel both reject, which clears m_result through the handler below.
    connect(toolbarButton(ToolbarButton::Close), &QAbstractButton::clicked, this, &QDialog::reject);
    connect(toolbarButton(ToolbarButton::Take), &QAbstractButton::clicked, this, &FloskelBox::takePhrase);
    connect(toolbarButton(ToolbarButton::Cancel), &QAbstractButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { m_result.clear(); });

    const int margin = twipsToPixels(Margin);
    auto *toolbar = new QHBoxLayout;
    toolbar->setSpacing(0);
    toolbar->addWidget(toolbarButton(ToolbarButton::Add));
    toolbar->addWidget(toolbarButton(ToolbarButton::Change));
    toolbar->addWidget(toolbarButton(ToolbarButton::Delete));
    // A margin-wide space sets Close apart from the three editing buttons.
    toolbar->addSpacing(margin);
    toolbar->addWidget(toolbarButton(ToolbarButton::Close));
    toolbar->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(toolbarButton(ToolbarButton::Take));
    bottom->addWidget(toolbarButton(ToolbarButton::Cancel));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin / 2, margin, margin);
    layout->addLayout(toolbar);
    layout->addWidget(m_liste, 1);
    layout->addLayout(bottom);
    SetUpPopUpWindow(*this, WindowSize);
    // This sets the buttons for the still-empty list; InitMain sets them again once the phrases
    // are read.
    updateButtons();
}

PictureButton *FloskelBox::toolbarButton(ToolbarButton button) const
{
    return m_toolbar1[int(button)];
}

void FloskelBox::InitMain(const QString &path, const QString &text)
{
    m_file = PhraseFile(path);
    QStringList phrases;
    const auto error = m_file.read(phrases);
    m_phrases.setPhrases(phrases);
    // Adding, changing and deleting are allowed only when the file was read without error.
    m_editable = !error;
    const int equal = m_phrases.indexOf(text);
    // The field's text selects its equal phrase, and when there is none, a negative index becomes
    // 0, the first phrase. An empty list selects nothing.
    showPhrases(m_phrases.isEmpty() ? -1 : std::max(equal, 0));
    // The list is not shown yet: the message stands over the field's window instead.
    if (error)
        showPhraseFileError(parentWidget() ? parentWidget()->window() : this, *error, PhraseFileStep::Reading);
}

void FloskelBox::SetWidth(int widthInTwips)
{
    // The box only ever widens to the field; a field narrower than the box leaves its width alone.
    const int width = twipsToPixels(widthInTwips);
    if (width > this->width())
        setFixedWidth(width);
}

int FloskelBox::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = m_liste->selectedItems();
    // The list allows a single selection, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : m_liste->row(selected.constFirst());
}

void FloskelBox::showPhrases(int selected)
{
    // The list is rebuilt from m_phrases each time, so its rows always match the phrase indices
    // used by changing, deleting and taking.
    m_liste->clear();
    for (const QString &phrase : m_phrases.phrases())
        (new QListWidgetItem(phrase, m_liste))->setToolTip(phrase);
    if (selected >= 0)
        m_liste->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    updateButtons();
}

// Changing, deleting and taking need a selected phrase; a file that could not be read
// allows no change at all.
void FloskelBox::updateButtons()
{
    const bool selected = selectedIndex() >= 0;
    toolbarButton(ToolbarButton::Add)->setEnabled(m_editable);
    toolbarButton(ToolbarButton::Change)->setEnabled(m_editable && selected);
    toolbarButton(ToolbarButton::Delete)->setEnabled(m_editable && selected);
    toolbarButton(ToolbarButton::Take)->setEnabled(selected);
}

QString FloskelBox::askForPhrase(const QString &title, const QString &start, int ignoredIndex)
{
    InputFloskelBox entry(title, windowTitle(), this);
    entry.setEntry(start);
    // Over the bottom edge of the list, placed as every pop-up is.
    PlacePopUp(&entry, m_liste, EntryOverlap);
    // The entry is asked again until it is cancelled (empty) or gives a phrase found nowhere else.
    // ignoredIndex skips the phrase being changed, so keeping it unchanged is not a duplicate.
    // After a duplicate, the message shows and the list selects the existing phrase.
    for (;;) {
        const QString phrase = entry.ask();
        if (phrase.isEmpty())
            return phrase;
        const int duplicate = m_phrases.duplicateOf(phrase, ignoredIndex);
        if (duplicate < 0)
            return phrase;
        showDuplicatePhraseMessage(this, phrase);
        m_liste->setCurrentRow(duplicate, QItemSelectionModel::ClearAndSelect);
    }
}

void FloskelBox::addPhrase()
{
    if (!m_editable)
        return;
    const QString phrase = askForPhrase(QStringLiteral("Floskel hinzufügen"), QString(), -1);
    if (!phrase.isEmpty()) {
        // insert returns the row where the phrase landed, which becomes the selected row; the file
        // is written after the list is shown.
        showPhrases(m_phrases.insert(phrase));
        save();
    }
    // Focus goes back to the list so F3, F4, Delete and Enter reach the event filter again.
    m_liste->setFocus();
}

void FloskelBox::changePhrase()
{
    const int index = selectedIndex();
    if (!m_editable || index < 0)
        return;
    const QString old = m_phrases.at(index);
    const QString phrase = askForPhrase(QStringLiteral("Floskel ändern"), old, index);
    // An unchanged phrase is neither shown again nor written.
    if (!phrase.isEmpty() && phrase != old) {
        showPhrases(m_phrases.replace(index, phrase));
        save();
    }
    m_liste->setFocus();
}

void FloskelBox::deletePhrase()
{
    const int index = selectedIndex();
    if (!m_editable || index < 0)
        return;
    // remove returns the row to select after the deletion.
    showPhrases(m_phrases.remove(index));
    save();
    m_liste->setFocus();
}

void FloskelBox::takePhrase()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    // The result comes from the phrase list, not from the item text, which may be shown elided.
    m_result = m_phrases.at(index);
    accept();
}

// A failed write leaves the file as it was; the list keeps the change, so nothing the
// user typed is lost, and the next change writes the whole list again.
void FloskelBox::save()
{
    if (const auto error = m_file.write(m_phrases.phrases()))
        showPhraseFileError(this, *error, PhraseFileStep::Saving);
}

bool FloskelBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_liste || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // A key with any modifier other than the keypad one, such as Shift+Delete, passes through
    // unhandled.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QDialog::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_F3: addPhrase(); return true;
    case Qt::Key_F4: changePhrase(); return true;
    case Qt::Key_Delete: deletePhrase(); return true;
    // Both Enter keys are caught here, in the list's filter, so they take the selected phrase
    // rather than pressing a default button.
    case Qt::Key_Return:
    case Qt::Key_Enter: takePhrase(); return true;
    default: return QDialog::eventFilter(watched, event);
    }
}

QString ShowFloskeln(QWidget *field, const QString &phraseFile, const QString &fieldText,
                     const PlacePopUpFunction &place)
{
    FloskelBox box(field);
    box.InitMain(phraseFile, fieldText);
    // The field's pixel width goes through twips and back, so the box is at least as wide as the
    // field.
    box.SetWidth(pixelsToTwips(field->width()));
    place(&box);
    box.exec();
    // Result is empty when the box was closed or cancelled, or when no phrase was taken.
    return box.Result();
}

} // namespace Kestin
