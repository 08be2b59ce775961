// A window only its own buttons close: no close box, a close request from outside the
// program is refused, and the program's own close still works.
#include "platform/windowclose.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

class TestWindowClose : public QObject
{
    Q_OBJECT

private slots:
    void refusesCloseFromOutside();
};

void TestWindowClose::refusesCloseFromOutside()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RefuseUserClose(&window);
    QVERIFY(window.isVisible());
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowTitleHint);

    QCloseEvent request; // to the native window, as the window manager sends it
    QApplication::sendEvent(window.windowHandle(), &request);
    QVERIFY(window.isVisible());

    RefuseUserClose(&window); // twice does no harm
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());

    QWidget ordinary; // and without the refusal, the same request closes a window
    ordinary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ordinary));
    QCloseEvent ordinaryRequest;
    QApplication::sendEvent(ordinary.windowHandle(), &ordinaryRequest);
    QVERIFY(!ordinary.isVisible());
}

QTEST_MAIN(TestWindowClose)
#include "tst_windowclose.moc"
