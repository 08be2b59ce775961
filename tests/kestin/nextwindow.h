// Acting in a modal window as a user does: a test arranges what to do in the next window
// of a type before the code under test opens it and waits in it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs action soon after the next window of type Window is shown and active, from inside
// the window's own event loop, once.
template<typename Window>
void onNextShow(std::function<void(Window *)> action)
{
    class Watcher : public QObject
    {
    public:
        explicit Watcher(std::function<void(Window *)> action)
            : m_action(std::move(action))
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *window = qobject_cast<Window *>(watched);
            if (event->type() == QEvent::Show && window && window->isWindow()) {
                qApp->removeEventFilter(this);
                QPointer<Window> shown(window);
                QTimer::singleShot(0, window, [shown, action = m_action] {
                    if (!shown)
                        return;
                    // As a window manager does with a new window. (A tool window counts
                    // as active while its owner is, so waiting for that is not enough.)
                    QApplication::setActiveWindow(shown);
                    if (QTest::qWaitForWindowActive(shown))
                        action(shown);
                });
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void(Window *)> m_action;
    };
    qApp->installEventFilter(new Watcher(std::move(action)));
}
