// "TextMode…" in the context menu of roTextBox in Qt Designer: opens the property page
// TextMode in a dialog for every roTextBox selected on the form, the widget whose menu
// was opened first. The page writes through the form window's cursor, so that one Apply
// is one step on Designer's undo stack and marks the form modified.
#pragma once

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class QAction;
class QWidget;

namespace Kestin {

class roTextBoxTaskMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    roTextBoxTaskMenu(QWidget *box, QObject *parent);

    QAction *preferredEditAction() const override { return nullptr; }
    QList<QAction *> taskActions() const override;

private:
    void openTextMode();

    QWidget *m_box;
    QAction *m_textMode;
};

class roTextBoxTaskMenuFactory : public QExtensionFactory
{
    Q_OBJECT

public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};

} // namespace Kestin
