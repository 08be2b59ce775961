// roTextBox's colours as colours in Qt Designer's property editor.
#include "kestin/design/colorpropertysheet.h"

#include "kestin/control/rotextbox.h"
#include "platform/olecolor.h"

#include <QColor>
#include <QtDesigner/QExtensionManager>

namespace Kestin {

namespace {

// The numbers shown as colours, and the names of their colour entries.
constexpr const char *NumberNames[] = {"BackColor", "ForeColor"};

QString colorEntryName(int entry)
{
    return QLatin1String(NumberNames[entry]) + QStringLiteral(" (Farbe)");
}

} // namespace

ColorPropertySheet::ColorPropertySheet(QWidget *box, QDesignerPropertySheetExtension *designerSheet, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_sheet(designerSheet)
{
}

// The colour entries follow the widget's own entries. Their indexes are worked out
// anew each time, as Designer's sheet grows when a dynamic property is added.
int ColorPropertySheet::colorEntry(int index) const
{
    const int entry = index - m_sheet->count();
    return entry >= 0 && entry < ColorEntryCount ? entry : -1;
}

int ColorPropertySheet::numberIndex(int colorEntry) const
{
    return m_sheet->indexOf(QLatin1String(NumberNames[colorEntry]));
}

int ColorPropertySheet::count() const
{
    return m_sheet->count() + ColorEntryCount;
}

int ColorPropertySheet::indexOf(const QString &name) const
{
    for (int entry = 0; entry < ColorEntryCount; ++entry) {
        if (name == colorEntryName(entry))
            return m_sheet->count() + entry;
    }
    return m_sheet->indexOf(name);
}

QString ColorPropertySheet::propertyName(int index) const
{
    const int entry = colorEntry(index);
    return entry < 0 ? m_sheet->propertyName(index) : colorEntryName(entry);
}

QString ColorPropertySheet::propertyGroup(int index) const
{
    const int entry = colorEntry(index);
    return m_sheet->propertyGroup(entry < 0 ? index : numberIndex(entry));
}

void ColorPropertySheet::setPropertyGroup(int index, const QString &group)
{
    if (colorEntry(index) < 0)
        m_sheet->setPropertyGroup(index, group);
}

bool ColorPropertySheet::hasReset(int index) const
{
    return colorEntry(index) < 0 && m_sheet->hasReset(index);
}

bool ColorPropertySheet::reset(int index)
{
    return colorEntry(index) < 0 && m_sheet->reset(index);
}

bool ColorPropertySheet::isVisible(int index) const
{
    return colorEntry(index) >= 0 || m_sheet->isVisible(index);
}

void ColorPropertySheet::setVisible(int index, bool visible)
{
    if (colorEntry(index) < 0)
        m_sheet->setVisible(index, visible);
}

bool ColorPropertySheet::isAttribute(int index) const
{
    return colorEntry(index) < 0 && m_sheet->isAttribute(index);
}

void ColorPropertySheet::setAttribute(int index, bool attribute)
{
    if (colorEntry(index) < 0)
        m_sheet->setAttribute(index, attribute);
}

QVariant ColorPropertySheet::property(int index) const
{
    const int entry = colorEntry(index);
    if (entry < 0)
        return m_sheet->property(index);
    return colorFromOleColor(m_box->property(NumberNames[entry]).toUInt(), m_box->palette());
}

void ColorPropertySheet::setProperty(int index, const QVariant &value)
{
    const int entry = colorEntry(index);
    if (entry < 0) {
        m_sheet->setProperty(index, value);
        return;
    }
    const int number = numberIndex(entry);
    // A colour that a number written here before stood for gets that number back, so
    // that undoing a choice restores a colour of the desktop scheme as such.
    const QColor color = value.value<QColor>();
    const uint replaced = m_box->property(NumberNames[entry]).toUInt();
    m_replacedNumbers[entry].insert(colorFromOleColor(replaced, m_box->palette()).rgb(), replaced);
    m_sheet->setProperty(number, m_replacedNumbers[entry].value(color.rgb(), oleColorOf(color)));
    m_sheet->setChanged(number, true);
}

// A colour entry is never stored: the number it writes is.
bool ColorPropertySheet::isChanged(int index) const
{
    return colorEntry(index) < 0 && m_sheet->isChanged(index);
}

void ColorPropertySheet::setChanged(int index, bool changed)
{
    if (colorEntry(index) < 0)
        m_sheet->setChanged(index, changed);
}

bool ColorPropertySheet::isEnabled(int index) const
{
    const int entry = colorEntry(index);
    return m_sheet->isEnabled(entry < 0 ? index : numberIndex(entry));
}

QObject *ColorPropertySheetFactory::extension(QObject *object, const QString &iid) const
{
    return m_askingDesigner ? nullptr : QExtensionFactory::extension(object, iid);
}

QObject *ColorPropertySheetFactory::createExtension(QObject *object, const QString &iid, QObject *parent) const
{
    auto *box = qobject_cast<roTextBox *>(object);
    if (!box || iid != Q_TYPEID(QDesignerPropertySheetExtension))
        return nullptr;
    m_askingDesigner = true;
    auto *designerSheet = qt_extension<QDesignerPropertySheetExtension *>(extensionManager(), object);
    m_askingDesigner = false;
    if (!designerSheet)
        return nullptr;
    return new ColorPropertySheet(box, designerSheet, parent);
}

} // namespace Kestin
