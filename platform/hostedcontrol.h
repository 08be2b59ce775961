// What a host asks of the controls it places. Installed with the control libraries'
// headers, once for both: it declares nothing that needs linking.
//
// A control is a QWidget that also implements HostedControl (declare it with
// Q_INTERFACES(HostedControl), so that qobject_cast finds it across libraries). The
// host calls exactly one of initProperties (a control newly placed on a form) or
// readProperties (a control loaded from a saved form) after creating it, and
// writeProperties when the form is saved. Properties are Qt properties, so a
// property page sets them by name; events are Qt signals.
//
// A control tells the host that its saved form is out of date by emitting a signal
//     void propertyChanged(const QString &persistedName);
// which the host connects to by name, as it does with the control's own events.
#pragma once

#include <QtPlugin>

class PropertyBag;

class HostedControl
{
public:
    virtual ~HostedControl() = default;

    // Gives a newly placed control its initial property values.
    virtual void initProperties() = 0;
    // Takes the property values of a saved control from bag.
    virtual void readProperties(const PropertyBag &bag) = 0;
    // Puts the property values into bag for saving.
    virtual void writeProperties(PropertyBag &bag) const = 0;
};

#define HostedControl_iid "org.quorvin.HostedControl/1.0"
Q_DECLARE_INTERFACE(HostedControl, HostedControl_iid)
