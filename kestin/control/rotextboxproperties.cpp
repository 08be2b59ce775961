// roTextBox's persistence: how a host's property bag gives a saved control its values
// and takes them back. Loading takes every value as stored, in a fixed order, without
// the setters' clamping and conversions; only amounts and counters are right-aligned
// afterwards. A value equal to its default is not kept in the bag.
#include "kestin/control/rotextbox.h"

#include "kestin/control/textbase.h"
#include "kestin/rules/formatrules.h"
#include "platform/olecolor.h"
#include "platform/propertybag.h"

#include <QLineEdit>

namespace Kestin {

namespace {

namespace Default = roTextBoxDefault;

// Colours are kept as their 32-bit pattern.
qint32 colourValue(uint oleColor)
{
    return static_cast<qint32>(oleColor);
}

qint16 shortValue(int value)
{
    return static_cast<qint16>(value);
}

// A stored enumeration value; one that the enumeration does not have (a damaged or
// foreign bag) gives the default instead of a value no rule knows.
template<typename Enum>
Enum enumValue(qint32 stored, Enum largest, Enum defaultValue)
{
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
    const QSignalBlocker noAnnouncements(this);

    // Into the inner field.
    m_backColor = static_cast<uint>(bag.read<qint32>(QStringLiteral("BackColor"), colourValue(Default::BackColor)));
    m_foreColor = static_cast<uint>(bag.read<qint32>(QStringLiteral("ForeColor"), colourValue(Default::ForeColor)));
    applyColours();
    m_mousePointer = bag.read<qint16>(QStringLiteral("MousePointer"), shortValue(Default::MousePointer));
    const QFont font = bag.read<QFont>(QStringLiteral("Font"), ambientFont(this));
    if (font != ambientFont(this))
        setFont(font);
    m_linkTopic = bag.read<QString>(QStringLiteral("LinkTopic"), Default::LinkTopic);
    m_linkItem = bag.read<QString>(QStringLiteral("LinkItem"), Default::LinkItem);
    m_linkMode = bag.read<qint16>(QStringLiteral("LinkMode"), shortValue(Default::LinkMode));
    const qint32 selStart = bag.read<qint32>(QStringLiteral("SelStart"), Default::SelStart);
    const qint32 selLength = bag.read<qint32>(QStringLiteral("SelLength"), Default::SelLength);
    setSelStart(selStart);
    setSelLength(selLength);
    setSelText(bag.read<QString>(QStringLiteral("SelText"), Default::SelText));
    m_linkTimeout = bag.read<qint16>(QStringLiteral("LinkTimeout"), shortValue(Default::LinkTimeout));
    setPasswordChar(bag.read<QString>(QStringLiteral("PasswordChar"), Default::PasswordChar));
    m_maxLength = bag.read<qint32>(QStringLiteral("MaxLength"), Default::MaxLength);
    setLocked(bag.read<bool>(QStringLiteral("Locked"), Default::Locked));
    m_whatsThisHelpId = bag.read<qint32>(QStringLiteral("WhatsThisHelpID"), Default::WhatsThisHelpID);
    setOLEDragMode(bag.read<qint16>(QStringLiteral("OLEDragMode"), shortValue(Default::OLEDragMode)));
    setOLEDropMode(bag.read<qint16>(QStringLiteral("OLEDropMode"), shortValue(Default::OLEDropMode)));
    // Into the button, which keeps the default pointer.
    m_toolTipButton = bag.read<QString>(QStringLiteral("ToolTipButton"), Default::ToolTipButton);
    m_picture1->setToolTip(m_toolTipButton);
    setMouseIcon(QPixmap::fromImage(bag.read<QImage>(QStringLiteral("MouseIcon"), Default::Picture)));

    // Into the own fields, as stored.
    m_enabled = bag.read<bool>(QStringLiteral("Enabled"), Default::Enabled);
    m_autoSelect = bag.read<bool>(QStringLiteral("AutoSelect"), Default::AutoSelect);
    m_popUpCalculator = bag.read<bool>(QStringLiteral("PopUpCalculator"), Default::PopUpCalculator);
    m_popUpCalender = bag.read<bool>(QStringLiteral("PopUpCalender"), Default::PopUpCalender);
    m_alwaysUpper = bag.read<bool>(QStringLiteral("AlwaysUpper"), Default::AlwaysUpper);
    m_popUpFloskel = bag.read<bool>(QStringLiteral("PopUpFloskel"), Default::PopUpFloskel);
    m_floskelFile = bag.read<QString>(QStringLiteral("FloskelFile"), Default::FloskelFile);
    m_waehrung = bag.read<QString>(QStringLiteral("Währung"), Default::Waehrung);
    m_euroFaktor = bag.read<QString>(QStringLiteral("EuroFaktor"), Default::EuroFaktor);
    m_format = enumValue(bag.read<qint32>(QStringLiteral("Format"), Default::Format), rsUser,
                         Default::Format);
    m_nachkomma = bag.read<qint16>(QStringLiteral("Nachkomma"), shortValue(Default::Nachkomma));
    m_showButton = bag.read<bool>(QStringLiteral("ShowButton"), Default::ShowButton);
    m_min = bag.read<qint32>(QStringLiteral("Min"), Default::Min);
    m_max = bag.read<qint32>(QStringLiteral("Max"), Default::Max);
    m_mask = InputMask(bag.read<QString>(QStringLiteral("Mask"), Default::Mask));
    m_alignment = enumValue(bag.read<qint32>(QStringLiteral("Alignment"), Default::Alignment),
                            rsZentriert, Default::Alignment);
    setMultiLine(bag.read<bool>(QStringLiteral("MultiLine"), Default::MultiLine));
    m_floskelReplace = bag.read<bool>(QStringLiteral("FloskelReplace"), Default::FloskelReplace);
    m_helpFile = bag.read<QString>(QStringLiteral("HelpFile"), Default::HelpFile);
    m_pictureUp = QPixmap::fromImage(bag.read<QImage>(QStringLiteral("PictureUp"), Default::Picture));
    m_pictureDown = QPixmap::fromImage(bag.read<QImage>(QStringLiteral("PictureDown"), Default::Picture));

    if (IsRightAlignedFormat(m_format))
        m_alignment = rsRechts;
    applyAlignment();
    applyPointer();
    // The text as stored, not laid on the mask again.
    setInnerText(bag.read<QString>(QStringLiteral("Text"), Default::Text));
    // The editor puts the caret behind a new text; the stored selection stands.
    m_txBase->setSelection(selStart, selLength);
    SetupButton();
    applyEnabled();
}

void roTextBox::writeProperties(PropertyBag &bag) const
{
    bag.write<qint32>(QStringLiteral("BackColor"), colourValue(m_backColor), colourValue(Default::BackColor));
    bag.write<qint32>(QStringLiteral("ForeColor"), colourValue(m_foreColor), colourValue(Default::ForeColor));
    bag.write<bool>(QStringLiteral("Enabled"), m_enabled, Default::Enabled);
    bag.write<qint16>(QStringLiteral("MousePointer"), shortValue(m_mousePointer), shortValue(Default::MousePointer));
    bag.write<QFont>(QStringLiteral("Font"), font(), ambientFont(this));
    bag.write<QString>(QStringLiteral("Text"), Text(), Default::Text);
    bag.write<QString>(QStringLiteral("LinkTopic"), m_linkTopic, Default::LinkTopic);
    bag.write<QString>(QStringLiteral("LinkItem"), m_linkItem, Default::LinkItem);
    bag.write<qint16>(QStringLiteral("LinkMode"), shortValue(m_linkMode), shortValue(Default::LinkMode));
    bag.write<qint32>(QStringLiteral("SelStart"), SelStart(), Default::SelStart);
    bag.write<qint32>(QStringLiteral("SelLength"), SelLength(), Default::SelLength);
    bag.write<QString>(QStringLiteral("SelText"), SelText(), Default::SelText);
    bag.write<qint16>(QStringLiteral("LinkTimeout"), shortValue(m_linkTimeout), shortValue(Default::LinkTimeout));
    bag.write<QString>(QStringLiteral("PasswordChar"), m_passwordChar, Default::PasswordChar);
    bag.write<qint32>(QStringLiteral("MaxLength"), m_maxLength, Default::MaxLength);
    bag.write<bool>(QStringLiteral("Locked"), Locked(), Default::Locked);
    bag.write<qint32>(QStringLiteral("WhatsThisHelpID"), m_whatsThisHelpId, Default::WhatsThisHelpID);
    bag.write<qint16>(QStringLiteral("OLEDragMode"), shortValue(m_oleDragMode), shortValue(Default::OLEDragMode));
    bag.write<qint16>(QStringLiteral("OLEDropMode"), shortValue(m_oleDropMode), shortValue(Default::OLEDropMode));
    bag.write<QImage>(QStringLiteral("MouseIcon"), m_mouseIcon.toImage(), Default::Picture);
    bag.write<bool>(QStringLiteral("AutoSelect"), m_autoSelect, Default::AutoSelect);
    bag.write<bool>(QStringLiteral("PopUpCalculator"), m_popUpCalculator, Default::PopUpCalculator);
    bag.write<bool>(QStringLiteral("PopUpCalender"), m_popUpCalender, Default::PopUpCalender);
    bag.write<bool>(QStringLiteral("AlwaysUpper"), m_alwaysUpper, Default::AlwaysUpper);
    bag.write<bool>(QStringLiteral("PopUpFloskel"), m_popUpFloskel, Default::PopUpFloskel);
    bag.write<QString>(QStringLiteral("FloskelFile"), m_floskelFile, Default::FloskelFile);
    bag.write<QString>(QStringLiteral("Währung"), m_waehrung, Default::Waehrung);
    bag.write<QString>(QStringLiteral("EuroFaktor"), m_euroFaktor, Default::EuroFaktor);
    bag.write<qint32>(QStringLiteral("Format"), m_format, Default::Format);
    bag.write<qint16>(QStringLiteral("Nachkomma"), shortValue(m_nachkomma), shortValue(Default::Nachkomma));
    bag.write<bool>(QStringLiteral("ShowButton"), m_showButton, Default::ShowButton);
    bag.write<qint32>(QStringLiteral("Min"), m_min, Default::Min);
    bag.write<qint32>(QStringLiteral("Max"), m_max, Default::Max);
    bag.write<QString>(QStringLiteral("Mask"), m_mask.mask(), Default::Mask);
    bag.write<qint32>(QStringLiteral("Alignment"), m_alignment, Default::Alignment);
    bag.write<bool>(QStringLiteral("MultiLine"), MultiLine(), Default::MultiLine);
    bag.write<QImage>(QStringLiteral("PictureUp"), m_pictureUp.toImage(), Default::Picture);
    bag.write<QImage>(QStringLiteral("PictureDown"), m_pictureDown.toImage(), Default::Picture);
    bag.write<QString>(QStringLiteral("ToolTipButton"), ToolTipButton(), Default::ToolTipButton);
    bag.write<bool>(QStringLiteral("FloskelReplace"), m_floskelReplace, Default::FloskelReplace);
    bag.write<QString>(QStringLiteral("HelpFile"), m_helpFile, Default::HelpFile);
}

} // namespace Kestin
