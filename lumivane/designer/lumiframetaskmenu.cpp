// The "About..." entry of Lumiframe's context menu in Designer.
#include "lumivane/designer/lumiframetaskmenu.h"

#include "lumivane/lumiframe.h"

#include <QAction>

namespace Lumivane {

LumiframeTaskMenu::LumiframeTaskMenu(Lumiframe *label, QObject *parent)
    : QObject(parent)
    , m_about(new QAction(QStringLiteral("About..."), this))
{
    m_about->setToolTip(QStringLiteral("Shows you the About Box"));
    // Triggering the action shows the label's modal About dialog; because the label is the
    // receiver, the connection ends when the label is destroyed.
    connect(m_about, &QAction::triggered, label, &Lumiframe::ShowAboutBox);
}

QList<QAction *> LumiframeTaskMenu::taskActions() const
{
    // The one action stays owned by this menu object, so callers must not delete it.
    return {m_about};
}

QObject *LumiframeTaskMenuFactory::createExtension(QObject *object, const QString &iid, QObject *parent) const
{
    auto *label = qobject_cast<Lumiframe *>(object);
    // Only a Lumiframe queried for the task-menu interface gets an extension; every other object
    // or interface id gets null.
    if (!label || iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    return new LumiframeTaskMenu(label, parent);
}

} // namespace Lumivane
