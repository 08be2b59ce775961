// Reading the page's settings from a control and applying them to the selected controls.
#include "kestin/rules/textmodesettings.h"

#include "kestin/rules/numbertext.h"
#include "kestin/rules/textvalue.h"

#include <QObject>

#include <algorithm>

namespace Kestin {

namespace {

// The codes at these positions of FormatListItems: "7 - Zähler" and "8 - User".
constexpr int CounterFormat = 7;
constexpr int UserFormat = 8;

// The control's Text for the default text: a counter keeps it between its Min and Max.
QString DefaultTextFor(const QObject *control, const QString &defaultText)
{
    // Reads the control's own Format; ApplyToControl writes Format before calling this, so it sees
    // the new format wherever the writer has already set it.
    if (control->property("Format").toInt() != CounterFormat)
        return defaultText;
    const double value = TextValue(defaultText);
    const int min = control->property("Min").toInt();
    const int max = control->property("Max").toInt();
    // With Min 1 and Max 99, a default of 150 becomes the text of 99 and 0 becomes the text of 1;
    // other formats keep their text unchecked.
    if (value < min)
        return NumText(min, true);
    if (value > max)
        return NumText(max, true);
    return defaultText;
}

// The control's MaxLength for the length field's value. The page keeps a counter's length
// field disabled, so a counter gets at least the length that holds its Max (and Min).
int MaxLengthFor(const QObject *control, int length)
{
    if (control->property("Format").toInt() != CounterFormat)
        return length;
    const auto digits = [control](const char *bound) {
        return int(NumText(control->property(bound).toInt(), true).size());
    };
    // A length of 3 with a Max whose text is 5 characters long gives 5; a larger length field
    // value is kept.
    return std::max({length, digits("Max"), digits("Min")});
}

void ApplyToControl(const TextModeSettings &settings, QObject *control, PropertyWriter &writer)
{
    // Format goes first because MaxLengthFor, DefaultTextFor and the Mask check below read it back
    // from the control.
    writer.write(control, "Format", settings.format);
    // The int conversion cuts the length's value to a whole number toward zero.
    writer.write(control, "MaxLength", MaxLengthFor(control, int(TextValue(settings.length))));
    writer.write(control, "Nachkomma", int(TextValue(settings.decimals)));
    writer.write(control, "Text", DefaultTextFor(control, settings.defaultText));
    // Only the user format gets the mask; controls of other formats keep whatever Mask they had.
    if (control->property("Format").toInt() == UserFormat)
        writer.write(control, "Mask", settings.mask);
    writer.write(control, "AutoSelect", settings.autoSelect);
    writer.write(control, "AlwaysUpper", settings.alwaysUpper);
    writer.write(control, "PopUpCalender", settings.popUpCalender);
    writer.write(control, "PopUpCalculator", settings.popUpCalculator);
    writer.write(control, "PopUpFloskel", settings.popUpFloskel);
    writer.write(control, "ShowButton", settings.showButton);
    writer.write(control, "FloskelFile", settings.phraseFile);
    writer.write(control, "Waehrung", settings.currency);
    writer.write(control, "EuroFaktor", settings.euroFactor);
}

} // namespace

// The default begin and end do nothing, so a writer that keeps no record only overrides write.
void PropertyWriter::begin(const QList<QObject *> &)
{
}

void PropertyWriter::end()
{
}

// indexOfProperty finds only properties declared in the meta-object, so dynamic properties are not
// written either.
void DirectPropertyWriter::write(QObject *control, const char *name, const QVariant &value)
{
    // QObject::setProperty would add a property the control lacks; that is skipped instead.
    if (control->metaObject()->indexOfProperty(name) >= 0)
        control->setProperty(name, value);
}

// Numbers become texts as the page's fields hold them; a property the control lacks yields an
// invalid QVariant, read as 0, an empty text or false.
TextModeSettings SettingsOfControl(const QObject *control)
{
    TextModeSettings settings;
    settings.format = control->property("Format").toInt();
    settings.length = NumText(control->property("MaxLength").toInt(), true);
    settings.decimals = NumText(control->property("Nachkomma").toInt(), true);
    settings.defaultText = control->property("Text").toString();
    settings.phraseFile = control->property("FloskelFile").toString();
    settings.currency = control->property("Waehrung").toString();
    settings.euroFactor = control->property("EuroFaktor").toString();
    settings.mask = control->property("Mask").toString();
    settings.popUpCalender = control->property("PopUpCalender").toBool();
    settings.popUpCalculator = control->property("PopUpCalculator").toBool();
    settings.popUpFloskel = control->property("PopUpFloskel").toBool();
    settings.autoSelect = control->property("AutoSelect").toBool();
    settings.alwaysUpper = control->property("AlwaysUpper").toBool();
    settings.showButton = control->property("ShowButton").toBool();
    return settings;
}

void ApplyTextMode(const TextModeSettings &settings, const QList<QObject *> &controls, PropertyWriter &writer)
{
    // begin comes before the first write and end after the last; the controls are written in list
    // order, each completely before the next.
    writer.begin(controls);
    for (QObject *control : controls)
        ApplyToControl(settings, control, writer);
    writer.end();
}

} // namespace Kestin
