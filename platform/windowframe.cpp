// Learning a window's real frame once the window manager has drawn it.
#include "platform/windowframe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// How long a shown window waits for its frame (a desktop without a window manager
// never draws one), and how long after that its placement is still being settled.
constexpr qint64 FramingMilliseconds = 10000;
constexpr qint64 SettlingMilliseconds = 3000;
constexpr int PollMilliseconds = 10;

// Watches the window after it shows, until it stands where it belongs. The window
// manager's frame arrives without an event of its own, so it looks again every few
// milliseconds as well as on every move.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, const QMargins &expected, std::function<bool(const QMargins &)> place)
        : QObject(window)
        , m_window(window)
        , m_expected(expected)
        , m_place(std::move(place))
    {
        window->installEventFilter(this);
        m_poll.setInterval(PollMilliseconds);
        connect(&m_poll, &QTimer::timeout, this, &FrameWatch::look);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            m_sinceShown.start();
            m_poll.start();
        } else if (event->type() == QEvent::Move && m_sinceShown.isValid()) {
            look();
        }
        return false;
    }

private:
    void look()
    {
        const QMargins frame = WindowFrameMargins(*m_window);
        if (!frame.isNull() && !m_sinceFramed.isValid())
            m_sinceFramed.start();
        const bool expired = m_sinceFramed.isValid() ? m_sinceFramed.hasExpired(SettlingMilliseconds)
                                                     : m_sinceShown.hasExpired(FramingMilliseconds);
        if (expired || !m_window->isVisible() || (!frame.isNull() && (frame == m_expected || m_place(frame))))
            stop();
    }

    void stop()
    {
        m_poll.stop();
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_window;
    QMargins m_expected;
    std::function<bool(const QMargins &)> m_place;
    QElapsedTimer m_sinceShown;
    QElapsedTimer m_sinceFramed;
    QTimer m_poll;
};

} // namespace

QMargins WindowFrameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

void PlaceAgainWhenFramed(QWidget *window, const QMargins &expected, std::function<bool(const QMargins &)> place)
{
    if (!window->isVisible())
        new FrameWatch(window, expected, std::move(place));
}
