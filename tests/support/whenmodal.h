// Acting on a modal window from inside its own event loop, as a person would: once a
// window of type Window is the active modal widget, act(window) runs. A window that act
// leaves open is closed, so that a failed check never hangs the test.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

template<typename Window>
void whenModal(std::function<void(Window *)> act)
{
    QTimer::singleShot(0, qApp, [act] {
        Window *window = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            window = qobject_cast<Window *>(QApplication::activeModalWidget());
            return window && window->isActiveWindow();
        });
        if (!shown) {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            QFAIL("the modal window did not show");
        }
        act(window);
        if (window->isVisible())
            window->close();
    });
}
