// What the property page TextMode edits, read from the control it shows and written to
// every selected control by Apply, property by property through the controls' own
// setters, in the order that lets each setter see the values it depends on.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

namespace Kestin {

// The page's fields as they stand.
struct TextModeSettings
{
    int format = 0;
    QString length;
    QString decimals;
    QString defaultText;
    QString phraseFile;
    QString currency;
    QString euroFactor;
    QString mask;
    bool popUpCalender = false;
    bool popUpCalculator = false;
    bool popUpFloskel = false;
    bool autoSelect = false;
    bool alwaysUpper = false;
    bool showButton = false;
};

// Writes the properties of the controls. A host that keeps a record of changes (a form
// designer with undo) writes through its own; begin and end enclose the writes of one Apply.
class PropertyWriter
{
public:
    virtual ~PropertyWriter() = default;
    virtual void begin(const QList<QObject *> &controls);
    virtual void end();
    // Sets the property name of control to value; a property the control does not have
    // is skipped.
    virtual void write(QObject *control, const char *name, const QVariant &value) = 0;
};

// Sets the properties on the controls themselves.
class DirectPropertyWriter : public PropertyWriter
{
public:
    void write(QObject *control, const char *name, const QVariant &value) override;
};

// The settings that show control.
TextModeSettings SettingsOfControl(const QObject *control);

// Writes settings to each of controls in turn.
void ApplyTextMode(const TextModeSettings &settings, const QList<QObject *> &controls, PropertyWriter &writer);

} // namespace Kestin
