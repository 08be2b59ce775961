// roTextBox's persistence: how a host's property bag gives a saved control its values
// and takes them back. Loading takes every value as stored, in a fixed order, without
// the setters' clamping and conversions; only amounts and counters are right-aligned
// afterwards. A value equal to its default is not kept in the bag.
#include "kestin/control/rotextbox.h"

#include "kestin/control/formatrules.h"
#include "platform/olecolor.h"
#include "kestin/control/textbase.h"
#include "platform/propertybag.h"

#include <QLabel>
#include <QLineEdit>

namespace {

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
    m_backColor = static_cast<uint>(bag.read<qint32>(QStringLiteral("BackColor"), colourValue(SystemColor::WindowBackground)));
    m_foreColor = static_cast<uint>(bag.read<qint32>(QStringLiteral("ForeColor"), colourValue(SystemColor::WindowText)));
    applyColours();
    m_mousePointer = bag.read<qint16>(QStringLiteral("MousePointer"), 0);
    const QFont font = bag.read<QFont>(QStringLiteral("Font"), ambientFont(this));
    if (font != ambientFont(this))
        setFont(font);
    m_linkTopic = bag.read<QString>(QStringLiteral("LinkTopic"), QString());
    m_linkItem = bag.read<QString>(QStringLiteral("LinkItem"), QString());
    m_linkMode = bag.read<qint16>(QStringLiteral("LinkMode"), 0);
    setSelStart(bag.read<qint32>(QStringLiteral("SelStart"), 0));
    setSelLength(bag.read<qint32>(QStringLiteral("SelLength"), 0));
    setSelText(bag.read<QString>(QStringLiteral("SelText"), QString()));
    m_linkTimeout = bag.read<qint16>(QStringLiteral("LinkTimeout"), 50);
    setPasswordChar(bag.read<QString>(QStringLiteral("PasswordChar"), QString()));
    m_maxLength = bag.read<qint32>(QStringLiteral("MaxLength"), 0);
    setLocked(bag.read<bool>(QStringLiteral("Locked"), false));
    m_whatsThisHelpId = bag.read<qint32>(QStringLiteral("WhatsThisHelpID"), 0);
    setOLEDragMode(bag.read<qint16>(QStringLiteral("OLEDragMode"), 0));
    setOLEDropMode(bag.read<qint16>(QStringLiteral("OLEDropMode"), 0));
    // Into the button, which keeps the default pointer.
    m_picture1->setToolTip(bag.read<QString>(QStringLiteral("ToolTipButton"), QString()));
    setMouseIcon(QPixmap::fromImage(bag.read<QImage>(QStringLiteral("MouseIcon"), QImage())));

    // Into the own fields, as stored.
    m_enabled = bag.read<bool>(QStringLiteral("Enabled"), true);
    m_autoSelect = bag.read<bool>(QStringLiteral("AutoSelect"), true);
    m_popUpCalculator = bag.read<bool>(QStringLiteral("PopUpCalculator"), true);
    m_popUpCalender = bag.read<bool>(QStringLiteral("PopUpCalender"), true);
    m_alwaysUpper = bag.read<bool>(QStringLiteral("AlwaysUpper"), false);
    m_popUpFloskel = bag.read<bool>(QStringLiteral("PopUpFloskel"), true);
    m_floskelFile = bag.read<QString>(QStringLiteral("FloskelFile"), QString());
    m_waehrung = bag.read<QString>(QStringLiteral("Währung"), QStringLiteral("DM"));
    m_euroFaktor = bag.read<QString>(QStringLiteral("EuroFaktor"), QStringLiteral("1,95583"));
    m_format = enumValue(bag.read<qint32>(QStringLiteral("Format"), Kestin::rsText), Kestin::rsUser,
                         Kestin::rsText);
    m_nachkomma = bag.read<qint16>(QStringLiteral("Nachkomma"), 2);
    m_showButton = bag.read<bool>(QStringLiteral("ShowButton"), false);
    m_min = bag.read<qint32>(QStringLiteral("Min"), 0);
    m_max = bag.read<qint32>(QStringLiteral("Max"), 32767);
    m_mask = InputMask(bag.read<QString>(QStringLiteral("Mask"), QString()));
    m_alignment = enumValue(bag.read<qint32>(QStringLiteral("Alignment"), Kestin::rsLinks),
                            Kestin::rsZentriert, Kestin::rsLinks);
    setMultiLine(bag.read<bool>(QStringLiteral("MultiLine"), false));
    m_floskelReplace = bag.read<bool>(QStringLiteral("FloskelReplace"), true);
    m_helpFile = bag.read<QString>(QStringLiteral("HelpFile"), QString());
    m_pictureUp = QPixmap::fromImage(bag.read<QImage>(QStringLiteral("PictureUp"), QImage()));
    m_pictureDown = QPixmap::fromImage(bag.read<QImage>(QStringLiteral("PictureDown"), QImage()));

    if (IsRightAlignedFormat(m_format))
        m_alignment = Kestin::rsRechts;
    applyAlignment();
    applyPointer();
    // The text as stored, not laid on the mask again.
    setInnerText(bag.read<QString>(QStringLiteral("Text"), QStringLiteral("Text1")));
    SetupButton();
    applyEnabled();
}

void roTextBox::writeProperties(PropertyBag &bag) const
{
    bag.write<qint32>(QStringLiteral("BackColor"), colourValue(m_backColor), colourValue(SystemColor::WindowBackground));
    bag.write<qint32>(QStringLiteral("ForeColor"), colourValue(m_foreColor), colourValue(SystemColor::WindowText));
    bag.write<bool>(QStringLiteral("Enabled"), m_enabled, true);
    bag.write<qint16>(QStringLiteral("MousePointer"), shortValue(m_mousePointer), 0);
    bag.write<QFont>(QStringLiteral("Font"), font(), ambientFont(this));
    bag.write<QString>(QStringLiteral("Text"), Text(), QStringLiteral("Text1"));
    bag.write<QString>(QStringLiteral("LinkTopic"), m_linkTopic, QString());
    bag.write<QString>(QStringLiteral("LinkItem"), m_linkItem, QString());
    bag.write<qint16>(QStringLiteral("LinkMode"), shortValue(m_linkMode), 0);
    bag.write<qint32>(QStringLiteral("SelStart"), SelStart(), 0);
    bag.write<qint32>(QStringLiteral("SelLength"), SelLength(), 0);
    bag.write<QString>(QStringLiteral("SelText"), SelText(), QString());
    bag.write<qint16>(QStringLiteral("LinkTimeout"), shortValue(m_linkTimeout), 50);
    bag.write<QString>(QStringLiteral("PasswordChar"), m_passwordChar, QString());
    bag.write<qint32>(QStringLiteral("MaxLength"), m_maxLength, 0);
    bag.write<bool>(QStringLiteral("Locked"), Locked(), false);
    bag.write<qint32>(QStringLiteral("WhatsThisHelpID"), m_whatsThisHelpId, 0);
    bag.write<qint16>(QStringLiteral("OLEDragMode"), shortValue(m_oleDragMode), 0);
    bag.write<qint16>(QStringLiteral("OLEDropMode"), shortValue(m_oleDropMode), 0);
    bag.write<QImage>(QStringLiteral("MouseIcon"), m_mouseIcon.toImage(), QImage());
    bag.write<bool>(QStringLiteral("AutoSelect"), m_autoSelect, true);
    bag.write<bool>(QStringLiteral("PopUpCalculator"), m_popUpCalculator, true);
    bag.write<bool>(QStringLiteral("PopUpCalender"), m_popUpCalender, true);
    bag.write<bool>(QStringLiteral("AlwaysUpper"), m_alwaysUpper, false);
    bag.write<bool>(QStringLiteral("PopUpFloskel"), m_popUpFloskel, true);
    bag.write<QString>(QStringLiteral("FloskelFile"), m_floskelFile, QString());
    bag.write<QString>(QStringLiteral("Währung"), m_waehrung, QStringLiteral("DM"));
    bag.write<QString>(QStringLiteral("EuroFaktor"), m_euroFaktor, QStringLiteral("1,95583"));
    bag.write<qint32>(QStringLiteral("Format"), m_format, Kestin::rsText);
    bag.write<qint16>(QStringLiteral("Nachkomma"), shortValue(m_nachkomma), 2);
    bag.write<bool>(QStringLiteral("ShowButton"), m_showButton, false);
    bag.write<qint32>(QStringLiteral("Min"), m_min, 0);
    bag.write<qint32>(QStringLiteral("Max"), m_max, 32767);
    bag.write<QString>(QStringLiteral("Mask"), m_mask.mask(), QString());
    bag.write<qint32>(QStringLiteral("Alignment"), m_alignment, Kestin::rsLinks);
    bag.write<bool>(QStringLiteral("MultiLine"), MultiLine(), false);
    bag.write<QImage>(QStringLiteral("PictureUp"), m_pictureUp.toImage(), QImage());
    bag.write<QImage>(QStringLiteral("PictureDown"), m_pictureDown.toImage(), QImage());
    bag.write<QString>(QStringLiteral("ToolTipButton"), ToolTipButton(), QString());
    bag.write<bool>(QStringLiteral("FloskelReplace"), m_floskelReplace, true);
    bag.write<QString>(QStringLiteral("HelpFile"), m_helpFile, QString());
}
