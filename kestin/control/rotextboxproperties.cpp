// roTextBox's persistence: how a host's property bag gives a saved control its values
// and takes them back. Loading takes every value as stored, in a fixed order, without
// the setters' clamping and conversions; only amounts and counters are right-aligned
// afterwards. A value equal to its default is not kept in the bag.
#include "kestin/control/rotextbox_p.h"

#include "kestin/control/textbase.h"
#include "kestin/rules/formatrules.h"
#include "platform/ambientproperties.h"
#include "platform/olecolor.h"
#include "platform/propertybag.h"

#include <QLineEdit>

namespace Kestin {

namespace {

namespace Default = roTextBoxDefault;

// Colours are kept as their 32-bit pattern.
qint32 colourValue(uint oleColor)
{
    // The cast keeps the 32-bit pattern: a colour above the qint32 range is stored as a negative
    // number, and readProperties casts it back to uint, so the value comes back exactly as it was.
    return static_cast<qint32>(oleColor);
}

// These properties are kept as 16-bit numbers, so an int outside -32768 to 32767 is cut to its low
// 16 bits when written.
qint16 shortValue(int value)
{
    return static_cast<qint16>(value);
}

// A stored enumeration value; one that the enumeration does not have (a damaged or
// foreign bag) gives the default instead of a value no rule knows.
template<typename Enum>
Enum enumValue(qint32 stored, Enum largest, Enum defaultValue)
{
    // Only 0 through largest pass, cast as they are; a stored -1, or anything above largest, gives
    // defaultValue.
    return stored >= 0 && stored <= largest ? static_cast<Enum>(stored) : defaultValue;
}

} // namespace

void roTextBox::initProperties()
{
    // The constructor has given every field its default and the font is inherited
    // from the container, which is the ambient font.
}

void roTextBox::readProperties(const PropertyBag &bag)
{
    // Only this control's own signals are held back, and only until the function returns; the
    // inner editors still signal while their text and selection are set.
    const QSignalBlocker noAnnouncements(this);

    // Into the inner field.
    d->backColor = static_cast<uint>(bag.read<qint32>(QStringLiteral("BackColor"), colourValue(Default::BackColor)));
    // The colours are passed on once, after both have been read.
    d->foreColor = static_cast<uint>(bag.read<qint32>(QStringLiteral("ForeColor"), colourValue(Default::ForeColor)));
    d->applyColours();
    // The value is only recorded here; applyPointer lays it on further down, after the mouse icon
    // it may depend on has been read.
    d->mousePointer = bag.read<qint16>(QStringLiteral("MousePointer"), shortValue(Default::MousePointer));
    const QFont font = bag.read<QFont>(QStringLiteral("Font"), ambientFont(this));
    // A font equal to the ambient one is not set, so a control with no stored font keeps the font
    // it inherits from its container.
    if (font != ambientFont(this))
        setFont(font);
    d->linkTopic = bag.read<QString>(QStringLiteral("LinkTopic"), Default::LinkTopic);
    d->linkItem = bag.read<QString>(QStringLiteral("LinkItem"), Default::LinkItem);
    d->linkMode = bag.read<qint16>(QStringLiteral("LinkMode"), shortValue(Default::LinkMode));
    // The selection is kept in locals because the text is loaded last and the editor then moves
    // the caret; the same values are laid on the loaded text again further down.
    const qint32 selStart = bag.read<qint32>(QStringLiteral("SelStart"), Default::SelStart);
    const qint32 selLength = bag.read<qint32>(QStringLiteral("SelLength"), Default::SelLength);
    setSelStart(selStart);
    setSelLength(selLength);
    setSelText(bag.read<QString>(QStringLiteral("SelText"), Default::SelText));
    d->linkTimeout = bag.read<qint16>(QStringLiteral("LinkTimeout"), shortValue(Default::LinkTimeout));
    setPasswordChar(bag.read<QString>(QStringLiteral("PasswordChar"), Default::PasswordChar));
    // Taken raw: the text loaded below is not cut to this length, and 0 stands for no limit.
    d->maxLength = bag.read<qint32>(QStringLiteral("MaxLength"), Default::MaxLength);
    setLocked(bag.read<bool>(QStringLiteral("Locked"), Default::Locked));
    d->whatsThisHelpId = bag.read<qint32>(QStringLiteral("WhatsThisHelpID"), Default::WhatsThisHelpID);
    setOLEDragMode(bag.read<qint16>(QStringLiteral("OLEDragMode"), shortValue(Default::OLEDragMode)));
    setOLEDropMode(bag.read<qint16>(QStringLiteral("OLEDropMode"), shortValue(Default::OLEDropMode)));
    // Into the button, which keeps the default pointer.
    d->toolTipButton = bag.read<QString>(QStringLiteral("ToolTipButton"), Default::ToolTipButton);
    // An empty tip stays empty here; buttonMouseMove shows the control's own tip in its place.
    d->picture1->setToolTip(d->toolTipButton);
    setMouseIcon(QPixmap::fromImage(bag.read<QImage>(QStringLiteral("MouseIcon"), Default::Picture)));

    // Into the own fields, as stored.
    d->enabled = bag.read<bool>(QStringLiteral("Enabled"), Default::Enabled);
    d->autoSelect = bag.read<bool>(QStringLiteral("AutoSelect"), Default::AutoSelect);
    d->popUpCalculator = bag.read<bool>(QStringLiteral("PopUpCalculator"), Default::PopUpCalculator);
    d->popUpCalender = bag.read<bool>(QStringLiteral("PopUpCalender"), Default::PopUpCalender);
    d->alwaysUpper = bag.read<bool>(QStringLiteral("AlwaysUpper"), Default::AlwaysUpper);
    d->popUpFloskel = bag.read<bool>(QStringLiteral("PopUpFloskel"), Default::PopUpFloskel);
    d->floskelFile = bag.read<QString>(QStringLiteral("FloskelFile"), Default::FloskelFile);
    // The key must be spelled exactly as writeProperties spells it, umlaut included, or the value
    // falls back to its default.
    d->waehrung = bag.read<QString>(QStringLiteral("Währung"), Default::Waehrung);
    d->euroFaktor = bag.read<QString>(QStringLiteral("EuroFaktor"), Default::EuroFaktor);
    // A format outside the enumeration is replaced by Default::Format, so a damaged bag never
    // leaves the rules with an unknown format.
    d->format = enumValue(bag.read<qint32>(QStringLiteral("Format"), Default::Format), rsUser,
                         Default::Format);
    d->nachkomma = bag.read<qint16>(QStringLiteral("Nachkomma"), shortValue(Default::Nachkomma));
    d->showButton = bag.read<bool>(QStringLiteral("ShowButton"), Default::ShowButton);
    // Min and Max are taken as stored and are not checked against each other.
    d->min = bag.read<qint32>(QStringLiteral("Min"), Default::Min);
    d->max = bag.read<qint32>(QStringLiteral("Max"), Default::Max);
    d->mask = InputMask(bag.read<QString>(QStringLiteral("Mask"), Default::Mask));
    d->alignment = enumValue(bag.read<qint32>(QStringLiteral("Alignment"), Default::Alignment),
                            rsZentriert, Default::Alignment);
    // The editor is switched before the text is loaded, so the text goes straight into the editor
    // that will show it.
    setMultiLine(bag.read<bool>(QStringLiteral("MultiLine"), Default::MultiLine));
    d->floskelReplace = bag.read<bool>(QStringLiteral("FloskelReplace"), Default::FloskelReplace);
    d->helpFile = bag.read<QString>(QStringLiteral("HelpFile"), Default::HelpFile);
    d->pictureUp = QPixmap::fromImage(bag.read<QImage>(QStringLiteral("PictureUp"), Default::Picture));
    // The own pictures are used only when both are present; with just one of them, ButtonPicture
    // keeps the library's picture.
    d->pictureDown = QPixmap::fromImage(bag.read<QImage>(QStringLiteral("PictureDown"), Default::Picture));

    // A stored alignment is overridden for these formats, so the next save writes rsRechts for
    // them.
    if (IsRightAlignedFormat(d->format))
        d->alignment = rsRechts;
    d->applyAlignment();
    d->applyPointer();
    // The text as stored, not laid on the mask again.
    d->setInnerText(bag.read<QString>(QStringLiteral("Text"), Default::Text));
    // The editor puts the caret behind a new text; the stored selection stands.
    d->txBase->setSelection(selStart, selLength);
    // The button is set up only after the format, ShowButton and both pictures are known, since
    // its face, width and visibility depend on all of them.
    d->SetupButton();
    // Enabled is laid on last, after every part whose state it changes exists in its final form.
    d->applyEnabled();
}

void roTextBox::writeProperties(PropertyBag &bag) const
{
    bag.write<qint32>(QStringLiteral("BackColor"), colourValue(d->backColor), colourValue(Default::BackColor));
    bag.write<qint32>(QStringLiteral("ForeColor"), colourValue(d->foreColor), colourValue(Default::ForeColor));
    bag.write<bool>(QStringLiteral("Enabled"), d->enabled, Default::Enabled);
    bag.write<qint16>(QStringLiteral("MousePointer"), shortValue(d->mousePointer), shortValue(Default::MousePointer));
    // Compared with the ambient font, so a control that shows its container's font keeps no font
    // of its own in the bag.
    bag.write<QFont>(QStringLiteral("Font"), font(), ambientFont(this));
    // The text is saved as it is shown, mask characters included, and loading sets it back without
    // laying the mask on it again.
    bag.write<QString>(QStringLiteral("Text"), Text(), Default::Text);
    bag.write<QString>(QStringLiteral("LinkTopic"), d->linkTopic, Default::LinkTopic);
    bag.write<QString>(QStringLiteral("LinkItem"), d->linkItem, Default::LinkItem);
    bag.write<qint16>(QStringLiteral("LinkMode"), shortValue(d->linkMode), shortValue(Default::LinkMode));
    // The selection is read from the live editor, so it is saved as the user left it.
    bag.write<qint32>(QStringLiteral("SelStart"), SelStart(), Default::SelStart);
    bag.write<qint32>(QStringLiteral("SelLength"), SelLength(), Default::SelLength);
    bag.write<QString>(QStringLiteral("SelText"), SelText(), Default::SelText);
    bag.write<qint16>(QStringLiteral("LinkTimeout"), shortValue(d->linkTimeout), shortValue(Default::LinkTimeout));
    bag.write<QString>(QStringLiteral("PasswordChar"), d->passwordChar, Default::PasswordChar);
    bag.write<qint32>(QStringLiteral("MaxLength"), d->maxLength, Default::MaxLength);
    bag.write<bool>(QStringLiteral("Locked"), Locked(), Default::Locked);
    bag.write<qint32>(QStringLiteral("WhatsThisHelpID"), d->whatsThisHelpId, Default::WhatsThisHelpID);
    bag.write<qint16>(QStringLiteral("OLEDragMode"), shortValue(d->oleDragMode), shortValue(Default::OLEDragMode));
    bag.write<qint16>(QStringLiteral("OLEDropMode"), shortValue(d->oleDropMode), shortValue(Default::OLEDropMode));
    // A control without an icon gives a null image, equal to Default::Picture, so nothing is
    // written.
    bag.write<QImage>(QStringLiteral("MouseIcon"), d->mouseIcon.toImage(), Default::Picture);
    bag.write<bool>(QStringLiteral("AutoSelect"), d->autoSelect, Default::AutoSelect);
    bag.write<bool>(QStringLiteral("PopUpCalculator"), d->popUpCalculator, Default::PopUpCalculator);
    bag.write<bool>(QStringLiteral("PopUpCalender"), d->popUpCalender, Default::PopUpCalender);
    bag.write<bool>(QStringLiteral("AlwaysUpper"), d->alwaysUpper, Default::AlwaysUpper);
    bag.write<bool>(QStringLiteral("PopUpFloskel"), d->popUpFloskel, Default::PopUpFloskel);
    bag.write<QString>(QStringLiteral("FloskelFile"), d->floskelFile, Default::FloskelFile);
    bag.write<QString>(QStringLiteral("Währung"), d->waehrung, Default::Waehrung);
    bag.write<QString>(QStringLiteral("EuroFaktor"), d->euroFaktor, Default::EuroFaktor);
    // Written as a plain number; loading checks it against the enumeration again.
    bag.write<qint32>(QStringLiteral("Format"), d->format, Default::Format);
    bag.write<qint16>(QStringLiteral("Nachkomma"), shortValue(d->nachkomma), shortValue(Default::Nachkomma));
    bag.write<bool>(QStringLiteral("ShowButton"), d->showButton, Default::ShowButton);
    bag.write<qint32>(QStringLiteral("Min"), d->min, Default::Min);
    bag.write<qint32>(QStringLiteral("Max"), d->max, Default::Max);
    // Only the mask's text is kept; loading builds the InputMask anew from it.
    bag.write<QString>(QStringLiteral("Mask"), d->mask.mask(), Default::Mask);
    bag.write<qint32>(QStringLiteral("Alignment"), d->alignment, Default::Alignment);
    bag.write<bool>(QStringLiteral("MultiLine"), MultiLine(), Default::MultiLine);
    bag.write<QImage>(QStringLiteral("PictureUp"), d->pictureUp.toImage(), Default::Picture);
    bag.write<QImage>(QStringLiteral("PictureDown"), d->pictureDown.toImage(), Default::Picture);
    bag.write<QString>(QStringLiteral("ToolTipButton"), ToolTipButton(), Default::ToolTipButton);
    bag.write<bool>(QStringLiteral("FloskelReplace"), d->floskelReplace, Default::FloskelReplace);
    bag.write<QString>(QStringLiteral("HelpFile"), d->helpFile, Default::HelpFile);
}

} // namespace Kestin
