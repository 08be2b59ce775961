// Lumiframe's entry in Designer's context menu: "About...", which shows the label's
// About box.
#pragma once

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

namespace Lumivane {

class Lumiframe;

// Designer's context-menu extension for one Lumiframe, created by the factory below; it offers a
// single action and no preferred edit action.
class LumiframeTaskMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    LumiframeTaskMenu(Lumiframe *label, QObject *parent);

    QAction *preferredEditAction() const override { return nullptr; }
    QList<QAction *> taskActions() const override;

private:
    // Parented to this object and wired to the label's ShowAboutBox in the constructor.
    QAction *m_about;
};

// Creates LumiframeTaskMenu objects; its constructors are inherited from QExtensionFactory, so it
// takes the extension manager as parent.
class LumiframeTaskMenuFactory : public QExtensionFactory
{
    Q_OBJECT

public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};

} // namespace Lumivane
