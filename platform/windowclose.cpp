// Refusing close requests that come from outside the program.
#include "platform/windowclose.h"

#include <QCloseEvent>
#include <QWidget>

namespace {

// Refuses close events that come from outside the program; QWidget::close() calls
// from the program itself are not spontaneous and pass.
class CloseRefusal : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RefuseUserClose(QWidget *window)
{
    static const QString filterName = QStringLiteral("closeRefusal");
    if (!window->findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly)) {
        auto *refusal = new CloseRefusal(window);
        refusal->setObjectName(filterName);
        window->installEventFilter(refusal);
    }
    const bool visible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint;
    window->setWindowFlags(flags & ~Qt::WindowCloseButtonHint);
    // Changing the flags hides a shown window; show it again as it was.
    if (visible)
        window->show();
}
