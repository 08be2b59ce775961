// The property page TextMode.
#include "kestin/design/textmodepage.h"

#include "kestin/design/stddialoge.h"
#include "kestin/rules/numbertext.h"
#include "kestin/rules/pathparts.h"
#include "kestin/rules/textmoderules.h"
#include "kestin/rules/textvalue.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace Kestin {

namespace {

// This is the highest number of decimals, and also the top of the decimals spin button's range.
constexpr int DecimalsUpperLimit = 5;
// Rows and columns of the page, in twips.
constexpr int LabelLeft = 105;
constexpr int RightLabelLeft = 2940;
constexpr int FieldLeft = 1995;
constexpr int RightFieldLeft = 4725;
constexpr int RightCheckBoxLeft = 3045;
// Fields, spin buttons and most labels share this height so that each row lines up.
constexpr int FieldHeight = 285;
constexpr int SpinButtonWidth = 255;

// The font is taken by value and changed as a copy. Tahoma comes first, and the inherited family
// is the fallback where Tahoma is missing.
QFont pageFont(QFont font)
{
    font.setFamilies({QStringLiteral("Tahoma"), font.family()});
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

// Building the widgets fires signals before they are connected, so the first format's field states
// come from the explicit formatChosen(0) call below.
TextModePage::TextModePage(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("TextMode"));
    setFont(pageFont(font()));
    setFixedSize(twipsToPixels(QSize(5925, 3720)));

    // Created in the order the Tab key visits them.
    m_formatList = new QComboBox(this);
    m_formatList->setObjectName(QStringLiteral("Combo1"));
    m_formatList->setGeometry(twipsToPixels(QRect(FieldLeft, 105, 3690, 315)));
    m_formatList->addItems(FormatListItems());
    // This label takes the combo box's taller height instead of the FieldHeight that addLabel
    // gives.
    addLabel(QStringLiteral("&Eingabeformat:"), LabelLeft, 105, m_formatList)->setFixedHeight(twipsToPixels(315));

    // Field object names carry an index that does not follow the layout order. This length limit
    // lasts only until formatChosen sets the limit for the chosen format.
    m_length = addField(0, QRect(FieldLeft, 525, 435, FieldHeight), 3);
    // The spin button's range starts at the default m_lengthUpperLimit of 255.
    m_lengthSpin = addSpinButton(0, 2460, 525, m_lengthUpperLimit);
    addLabel(QStringLiteral("Eingabe&länge:"), LabelLeft, 525, m_length);
    m_decimals = addField(1, QRect(RightFieldLeft, 525, 330, FieldHeight), 3);
    m_decimalsSpin = addSpinButton(1, 5085, 525, DecimalsUpperLimit);
    addLabel(QStringLiteral("&Nachkomma-Stellen:"), RightLabelLeft, 525, m_decimals);
    m_mask = addField(6, QRect(FieldLeft, 945, 3690, FieldHeight), 5);
    addLabel(QStringLiteral("&Maske:"), LabelLeft, 945, m_mask);
    m_currency = addField(4, QRect(FieldLeft, 1365, 645, FieldHeight), 5);
    addLabel(QStringLiteral("&Währung:"), LabelLeft, 1365, m_currency);
    m_euroFactor = addField(5, QRect(RightFieldLeft, 1365, 960, FieldHeight), 10);
    addLabel(QStringLiteral("Faktor E&uro:"), RightLabelLeft, 1365, m_euroFactor);

    m_popUpCalculator = addCheckBox("chkPopUpCalculator", QStringLiteral("PopUp-&Taschenrechner"), LabelLeft, 1785);
    m_autoSelect = addCheckBox("chkAutoSelect", QStringLiteral("Inhalt &autom.selektieren"), RightCheckBoxLeft, 1785);
    m_popUpCalender = addCheckBox("chkPopUpCalender", QStringLiteral("PopUp-&Kalender"), LabelLeft, 2100);
    m_upperCase = addCheckBox("chkUpperCase", QStringLiteral("nur &Großbuchstaben"), RightCheckBoxLeft, 2100);
    m_popUpFloskel = addCheckBox("chkPopUpFloskel", QStringLiteral("&Floskelfunktion"), LabelLeft, 2415);
    m_showButton = addCheckBox("chkShowButton", QStringLiteral("g&rafische Schaltfläche"), RightCheckBoxLeft, 2415);

    // The phrase file path may be up to 255 characters long.
    m_phraseFile = addField(3, QRect(FieldLeft, 2835, 3270, FieldHeight), 255);
    addLabel(QStringLiteral("Floskel&datei:"), LabelLeft, 2835, m_phraseFile);
    m_choosePhraseFile = new QPushButton(QStringLiteral("..."), this);
    m_choosePhraseFile->setObjectName(QStringLiteral("Command2"));
    m_choosePhraseFile->setGeometry(twipsToPixels(QRect(5355, 2835, 330, FieldHeight)));
    // Without auto-default, the "..." button never becomes a dialog's default button, so Enter in
    // a field does not open the file dialog.
    m_choosePhraseFile->setAutoDefault(false);
    connect(m_choosePhraseFile, &QPushButton::clicked, this, &TextModePage::choosePhraseFile);

    // The default text field's width follows the length limit, and formatChosen resizes it
    // whenever that limit changes.
    m_defaultText = addField(2, QRect(FieldLeft, 3255, DefaultTextWidthTwips(m_lengthUpperLimit), FieldHeight), 255);
    addLabel(QStringLiteral("&Standardvorgabe:"), LabelLeft, 3255, m_defaultText);

    // The combo box already moved to index 0 when its items were added, before this connection
    // existed.
    connect(m_formatList, &QComboBox::currentIndexChanged, this, &TextModePage::formatChosen);
    // These run besides addField's own connection that marks the page modified. They keep each
    // number field and its spin button in step.
    connect(m_length, &QLineEdit::textChanged, this, [this] { numberFieldChanged(m_length, m_lengthSpin); });
    connect(m_decimals, &QLineEdit::textChanged, this, [this] { numberFieldChanged(m_decimals, m_decimalsSpin); });
    connect(m_lengthSpin, &QScrollBar::valueChanged, this, [this](int value) { spinButtonMoved(m_length, value); });
    connect(m_decimalsSpin, &QScrollBar::valueChanged, this, [this](int value) { spinButtonMoved(m_decimals, value); });
    formatChosen(0);
    // formatChosen(0) just set the mark, but a freshly built page holds no changes yet.
    setModified(false);
}

// A label runs from its column's left edge to 60 twips short of that column's field. For example,
// at LabelLeft it is 1995 − 105 − 60 = 1830 twips wide, and at RightLabelLeft it is 4725 − 2940 −
// 60 = 1725 twips wide. The buddy lets the label's & mnemonic move the focus to the field.
QLabel *TextModePage::addLabel(const QString &caption, int left, int top, QWidget *buddy)
{
    auto *label = new QLabel(caption, this);
    const int right = left == LabelLeft ? FieldLeft : RightFieldLeft;
    label->setGeometry(twipsToPixels(QRect(left, top, right - left - 60, FieldHeight)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

QLineEdit *TextModePage::addField(int index, const QRect &twips, int maxLength)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("Eingabe_%1").arg(index));
    field->setGeometry(twipsToPixels(twips));
    field->setMaxLength(maxLength);
    // The page sees each field's key presses and focus losses, and eventFilter decides what to do
    // per field.
    field->installEventFilter(this);
    // Every text change marks the page modified, including text set by code such as setControls or
    // formatChosen.
    connect(field, &QLineEdit::textChanged, this, [this] { setModified(true); });
    return field;
}

QScrollBar *TextModePage::addSpinButton(int index, int left, int top, int upperLimit)
{
    // A vertical scroll bar as tall as its field serves as spin button. It runs upside
    // down, from the upper limit at its top to 0 at its bottom, so that its upper arrow
    // raises the number: the number is the maximum less the scroll bar's value.
    auto *spin = new QScrollBar(Qt::Vertical, this);
    spin->setObjectName(QStringLiteral("VScroll1_%1").arg(index));
    spin->setGeometry(twipsToPixels(QRect(left, top, SpinButtonWidth, FieldHeight)));
    spin->setRange(0, upperLimit);
    // With a page step of 1, a click on the trough moves by one, just like an arrow.
    spin->setPageStep(1);
    // Starting at the maximum means the number shown is 0. For example, with a limit of 5, a value
    // of 2 means 3.
    spin->setValue(upperLimit);
    return spin;
}

QCheckBox *TextModePage::addCheckBox(const char *name, const QString &caption, int left, int top)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->move(twipsToPixels(QPoint(left, top)));
    box->adjustSize();
    // The clicked signal fires only for user clicks, not for setChecked, so filling the boxes from
    // a control does not mark the page.
    connect(box, &QCheckBox::clicked, this, [this] { setModified(true); });
    return box;
}

void TextModePage::setModified(bool modified)
{
    // The signal fires only on a real transition, so the Apply button hears each change once.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void TextModePage::setControls(const QList<QObject *> &controls)
{
    // The list is kept even when it is empty, so apply works on the latest selection.
    m_controls = controls;
    if (controls.isEmpty())
        return;
    const TextModeSettings shown = SettingsOfControl(controls.first());
    {
        // The signal is blocked so that formatChosen runs exactly once below, whether or not the
        // index actually changes.
        const QSignalBlocker quiet(m_formatList);
        m_formatList->setCurrentIndex(shown.format);
    }
    // This runs before the texts are filled in, so the new format's length limit and enabled
    // states hold when m_length gets its text. It also marks the page modified.
    formatChosen(m_formatList->currentIndex());
    // Setting the text runs numberFieldChanged, which limits the text to the new upper limit and
    // moves the spin button to match.
    m_length->setText(shown.length);
    m_decimals->setText(shown.decimals);
    m_defaultText->setText(shown.defaultText);
    m_phraseFile->setText(shown.phraseFile);
    m_currency->setText(shown.currency);
    m_euroFactor->setText(shown.euroFactor);
    m_mask->setText(shown.mask);
    m_popUpCalender->setChecked(shown.popUpCalender);
    m_popUpCalculator->setChecked(shown.popUpCalculator);
    m_popUpFloskel->setChecked(shown.popUpFloskel);
    m_autoSelect->setChecked(shown.autoSelect);
    m_upperCase->setChecked(shown.alwaysUpper);
    m_showButton->setChecked(shown.showButton);
}

// The format is read as the list index, and every field as raw text with no parsing here.
TextModeSettings TextModePage::settings() const
{
    TextModeSettings settings;
    settings.format = m_formatList->currentIndex();
    settings.length = m_length->text();
    settings.decimals = m_decimals->text();
    settings.defaultText = m_defaultText->text();
    settings.phraseFile = m_phraseFile->text();
    settings.currency = m_currency->text();
    settings.euroFactor = m_euroFactor->text();
    settings.mask = m_mask->text();
    settings.popUpCalender = m_popUpCalender->isChecked();
    settings.popUpCalculator = m_popUpCalculator->isChecked();
    settings.popUpFloskel = m_popUpFloskel->isChecked();
    settings.autoSelect = m_autoSelect->isChecked();
    settings.alwaysUpper = m_upperCase->isChecked();
    settings.showButton = m_showButton->isChecked();
    return settings;
}

void TextModePage::apply(PropertyWriter &writer)
{
    ApplyTextMode(settings(), m_controls, writer);
    // Clearing the mark after writing disables Apply through modifiedChanged.
    setModified(false);
}

void TextModePage::formatChosen(int format)
{
    // The text first: shortening the field's limit must not cut what it holds.
    const LengthField length = LengthFieldForFormat(format, {m_length->maxLength(), m_lengthUpperLimit, m_length->text()});
    m_lengthUpperLimit = length.upperLimit;
    {
        // The field sets the spin button's place below, once it holds its new text.
        const QSignalBlocker quiet(m_lengthSpin);
        m_lengthSpin->setMaximum(length.upperLimit);
    }
    m_length->setText(length.text);
    m_length->setMaxLength(length.characters);
    // This call is needed because setText emits nothing when the text is unchanged, and the
    // maximum was changed with signals blocked. For example, when the limit drops from 255 to 10
    // and the text stays "8", the spin button must move to 10 − 8 = 2.
    numberFieldChanged(m_length, m_lengthSpin);

    const EnabledFields enabled = EnabledFieldsForFormat(format);
    m_length->setEnabled(enabled.length);
    m_lengthSpin->setEnabled(enabled.length);
    m_decimals->setEnabled(enabled.decimals);
    m_decimalsSpin->setEnabled(enabled.decimals);
    m_mask->setEnabled(enabled.mask);
    m_currency->setEnabled(enabled.currency);
    // The euro factor follows the currency flag, and the phrases flag governs three widgets.
    m_euroFactor->setEnabled(enabled.currency);
    m_popUpFloskel->setEnabled(enabled.phrases);
    m_phraseFile->setEnabled(enabled.phrases);
    m_choosePhraseFile->setEnabled(enabled.phrases);
    m_popUpCalender->setEnabled(enabled.calender);
    m_popUpCalculator->setEnabled(enabled.calculator);
    m_showButton->setEnabled(enabled.showButton);
    m_upperCase->setEnabled(enabled.upperCase);

    m_defaultText->resize(twipsToPixels(DefaultTextWidthTwips(length.upperLimit)), m_defaultText->height());
    // Choosing a format counts as a change, even when setControls does the choosing.
    setModified(true);
}

void TextModePage::numberFieldChanged(QLineEdit *field, QScrollBar *spinButton)
{
    // The decimals field is capped by the fixed DecimalsUpperLimit, and the length field by the
    // current format's limit.
    const int upperLimit = field == m_length ? m_lengthUpperLimit : DecimalsUpperLimit;
    const QString limited = LimitedNumberText(field->text(), upperLimit);
    if (limited != field->text())
        field->setText(limited); // runs this again with the limited text
    else
        spinButton->setValue(spinButton->maximum() - LimitedNumberValue(limited, upperLimit));
}

void TextModePage::spinButtonMoved(QLineEdit *field, int value)
{
    // The number is read back the same way the spin button stores it: maximum less value.
    const int number = (field == m_length ? m_lengthSpin : m_decimalsSpin)->maximum() - value;
    // Skipping text that already says the number ends the loop field → spin button → field that
    // numberFieldChanged starts.
    if (TextValue(field->text()) != number)
        field->setText(NumText(number, true));
}

bool TextModePage::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && event->type() == QEvent::KeyPress)
        return filterTypedCharacter(field, static_cast<QKeyEvent *>(event));
    if (field && event->type() == QEvent::FocusOut) {
        // Only a move to another field of the page leaves it; another window or a menu
        // taking the focus for a moment does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(field);
    }
    // Focus losses and all other events go on as usual.
    return QWidget::eventFilter(watched, event);
}

bool TextModePage::filterTypedCharacter(QLineEdit *field, QKeyEvent *event)
{
    // Keys that type no printable character (Backspace, the arrows, shortcuts) keep
    // their usual meaning.
    const QString typed = event->text();
    // Multi-character or empty text, control characters below the space, and DEL pass through
    // unfiltered.
    if (typed.size() != 1 || typed[0] < u' ' || typed[0] == QChar(0x7F))
        return false;
    std::optional<QChar> accepted;
    // Only the two number fields and the euro factor field filter what is typed.
    if (field == m_length || field == m_decimals)
        accepted = NumberFieldCharacter(typed[0]);
    else if (field == m_euroFactor)
        accepted = EuroFactorCharacter(typed[0]);
    else
        return false;
    // When the character is replaced, the replacement is inserted here and the original key is
    // swallowed.
    if (accepted && *accepted != typed[0])
        field->insert(QString(*accepted));
    // The key is swallowed when the character is rejected or replaced. When the character is
    // accepted unchanged, the field inserts it itself.
    return !accepted || *accepted != typed[0];
}

void TextModePage::fieldLeft(QLineEdit *field)
{
    if (field == m_length)
        m_length->setText(LengthTextOnLeaving(m_length->text()));
    else if (field == m_euroFactor)
        m_euroFactor->setText(EuroFactorOnLeaving(m_euroFactor->text()));
    else if (field == m_mask)
        m_length->setText(NumText(m_mask->text().size(), true));
}

void TextModePage::choosePhraseFile()
{
    m_phraseFile->setFocus();
    const QString path = m_phraseFile->text().trimmed();
    // ShowOpen takes the folder by reference and, once a file is chosen, turns it into the chosen
    // folder ending in a separator. That makes folder + chosen the full path.
    QString folder = FolderOf(path);
    const QString chosen = ShowOpen(this, QStringLiteral("Floskeldatei auswählen"), folder, FileTitleOf(path),
                                    QStringLiteral("Floskeldatei (*.set)|*.set|Alle Dateien (*.*)|*.*"),
                                    QStringLiteral("set"));
    // On cancel ShowOpen returns "", and the field keeps its old path.
    if (!chosen.isEmpty())
        m_phraseFile->setText(folder + chosen);
}

} // namespace Kestin
