// Where the pop-up windows open, on two screens side by side: under their field, moved
// left at the right edge of the screen, above the field at its bottom edge, always on
// the screen that shows the field and 90 twips from the edges they would leave.
#include "kestin/popups/calculator.h"
#include "kestin/popups/calender.h"
#include "kestin/popups/popupplacement.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using Kestin::PlacePopUp;

class TestPopUpPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void calenderToo();
};

namespace {

// A host window with a field, its field's top-left corner at a point of the virtual
// desktop.
struct FieldAt
{
    QWidget window;
    QLineEdit *field;

    explicit FieldAt(QPoint globalTopLeft)
        : field(new QLineEdit(&window))
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(QRect(globalTopLeft - QPoint(10, 10), QSize(80, 42)));
        field->setGeometry(10, 10, 60, 22);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QRect globalRect() const { return {field->mapToGlobal(QPoint(0, 0)), field->size()}; }
};

// The margin to the screen's edges in pixels; ±1 for rounding through twips.
int margin()
{
    return twipsToPixels(90);
}

} // namespace

void TestPopUpPlacement::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestPopUpPlacement::placement_data()
{
    // The left screen is 1024 × 768 at (0, 0), the right one 800 × 600 at (1024, 0).
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("fieldAt"); // relative to the screen's top-left corner
    QTest::addColumn<bool>("atRightEdge");
    QTest::addColumn<bool>("above");
    QTest::newRow("room below") << 0 << QPoint(100, 100) << false << false;
    QTest::newRow("right edge") << 0 << QPoint(950, 100) << true << false;
    QTest::newRow("bottom edge") << 0 << QPoint(100, 700) << false << true;
    QTest::newRow("bottom right corner") << 0 << QPoint(950, 700) << true << true;
    QTest::newRow("second screen, room below") << 1 << QPoint(100, 100) << false << false;
    QTest::newRow("second screen, right edge") << 1 << QPoint(700, 100) << true << false;
    // Room below on the first screen, which is higher, but not on this one.
    QTest::newRow("second screen, bottom edge") << 1 << QPoint(100, 500) << false << true;
}

void TestPopUpPlacement::placement()
{
    QFETCH(int, screen);
    QFETCH(QPoint, fieldAt);
    QFETCH(bool, atRightEdge);
    QFETCH(bool, above);
    const QRect area = QGuiApplication::screens().at(screen)->availableGeometry();
    FieldAt host(area.topLeft() + fieldAt);
    const QRect field = host.globalRect();
    Kestin::Calculator calculator(host.field);
    PlacePopUp(&calculator, host.field);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));

    const QRect frame = calculator.frameGeometry();
    QVERIFY(frame.width() > calculator.width()); // the platform draws a frame
    QVERIFY(area.contains(frame));
    if (atRightEdge)
        QVERIFY(qAbs(frame.right() + margin() - area.right()) <= 1);
    else
        QVERIFY(qAbs(frame.left() - field.left()) <= 1);
    if (above)
        QVERIFY(qAbs(frame.bottom() + 1 - field.top()) <= 1);
    else
        QVERIFY(qAbs(frame.top() - (field.bottom() + 1)) <= 1);
}

void TestPopUpPlacement::calenderToo()
{
    const QRect area = QGuiApplication::screens().at(1)->availableGeometry();
    FieldAt host(area.bottomRight() - QPoint(60, 40));
    Kestin::Calender calender(host.field);
    PlacePopUp(&calender, host.field);
    calender.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calender));
    const QRect frame = calender.frameGeometry();
    QVERIFY(qAbs(frame.right() + margin() - area.right()) <= 1);
    QVERIFY(qAbs(frame.bottom() + 1 - host.globalRect().top()) <= 1);
}

// Runs on the offscreen platform with two screens of different sizes side by side.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},
        {"name": "right", "x": 1024, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    TestPopUpPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popupplacement.moc"
