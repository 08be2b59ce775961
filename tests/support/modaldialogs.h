// Acting in a modal window (or pop-up menu) as a person would, from inside its own event
// loop: a test arranges what to do in the next window before the code under test opens
// it and waits in it. whenShown knows the window by its type; answerNextDialog by its
// class name, for windows of a library the test only loads.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace ModalDialogs {

// The test function (and data row) now running: an arrangement made in one never acts in
// a later one, where what it refers to is gone.
inline QByteArray currentTest()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

} // namespace ModalDialogs

// Once the next top-level Window shows, makes it the active window (as a window manager
// does; a pop-up menu is active as it shows) and runs act(window) inside its event loop.
// A window that act leaves open is cancelled, so that a failed check never hangs a test.
// Nested arrangements work: act may arrange for a window that it opens itself.
template<typename Window>
void whenShown(std::function<void(Window *)> act)
{
    class Watcher : public QObject
    {
    public:
        explicit Watcher(std::function<void(Window *)> act)
            : m_act(std::move(act))
            , m_test(ModalDialogs::currentTest())
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Show)
                return false;
            if (ModalDialogs::currentTest() != m_test) {
                disarm();
                return false;
            }
            auto *window = qobject_cast<Window *>(watched);
            if (!window || !window->isWindow())
                return false;
            disarm();
            QTimer::singleShot(0, window, [shown = QPointer<Window>(window), act = m_act] {
                if (!shown)
                    return;
                const bool popup = shown->windowType() == Qt::Popup;
                if (!popup)
                    QApplication::setActiveWindow(shown);
                // (A tool window counts as active while its owner is, so waiting for
                // that alone is not enough: hence the activation above.)
                if (popup ? QTest::qWaitForWindowExposed(shown) : QTest::qWaitForWindowActive(shown))
                    act(shown);
                if (shown && shown->isVisible()) {
                    if constexpr (std::is_base_of_v<QDialog, Window>)
                        shown->reject();
                    else
                        shown->close();
                }
            });
            return false;
        }

    private:
        void disarm()
        {
            qApp->removeEventFilter(this);
            deleteLater();
        }

        std::function<void(Window *)> m_act;
        QByteArray m_test;
    };
    qApp->installEventFilter(new Watcher(std::move(act)));
}

// The visible top-level widget of className (as its meta-object names it, namespace
// included), or null.
inline QWidget *visibleTopLevel(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), className) == 0)
            return widget;
    }
    return nullptr;
}

// Once the next visible top-level widget of className shows, calls look(dialog) and
// clicks its button named buttonName.
inline void answerNextDialog(const char *className, const char *buttonName,
                             std::function<void(QWidget *)> look = {})
{
    QTimer::singleShot(0, qApp, [=] {
        QWidget *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] { return (dialog = visibleTopLevel(className)) != nullptr; });
        if (!shown)
            return; // the caller's own checks report the missing dialog
        if (look)
            look(dialog);
        if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(buttonName)))
            QTest::mouseClick(button, Qt::LeftButton);
    });
}
