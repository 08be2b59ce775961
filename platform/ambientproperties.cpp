// The ambient properties that a container offers its controls.
#include "platform/ambientproperties.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {

// The dynamic property through which a design environment marks its forms.
constexpr char UserModeProperty[] = "_quorvin_ambientUserMode";

} // namespace

QFont ambientFont(const QWidget *control)
{
    const QWidget *container = control ? control->parentWidget() : nullptr;
    return container ? container->font() : QApplication::font();
}

bool ambientUserMode(const QWidget *control)
{
    for (const QWidget *widget = control; widget; widget = widget->parentWidget()) {
        const QVariant mark = widget->property(UserModeProperty);
        if (mark.isValid())
            return mark.toBool();
    }
    return true;
}

void setAmbientUserMode(QWidget *controlOrContainer, bool userMode)
{
    controlOrContainer->setProperty(UserModeProperty, userMode);
}
