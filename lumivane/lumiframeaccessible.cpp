// The accessible interface of Lumiframe.
#include "lumivane/lumiframeaccessible.h"

#include "lumivane/lumiframe.h"

#include <QAccessibleWidget>

namespace Lumivane {

namespace {

// Presents a Lumiframe to assistive tools as static text, so it is read as a label.
class LumiframeAccessible : public QAccessibleWidget
{
public:
    explicit LumiframeAccessible(Lumiframe *frame)
        : QAccessibleWidget(frame, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; without one, the frame's caption is used with
        // surrounding blanks trimmed. The static_cast holds because this interface is only made
        // for objects that qobject_cast accepted as Lumiframe.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<Lumiframe *>(widget())->caption().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks each installed factory for an interface; nullptr for anything that is not a Lumiframe
// leaves that object to the other factories.
QAccessibleInterface *lumiframeInterface(const QString &, QObject *object)
{
    if (auto *frame = qobject_cast<Lumiframe *>(object))
        return new LumiframeAccessible(frame);
    return nullptr;
}

} // namespace

void InstallLumiframeAccessibility()
{
    // A function-local static is initialised once, even across threads, so repeated calls install
    // the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(lumiframeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Lumivane
