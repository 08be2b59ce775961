// The window's own controls: a button that shows the mouse over it in bold and colour,
// a progress bar for lengths beyond 32 bits, a label that shortens a long path in the
// middle rather than cutting it off, a label on a gradient whose text changes colour
// under the mouse, and a sunken separator line.
#include "partora/widgets/bevelline.h"
#include "partora/widgets/elidedlabel.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/hoverlabel.h"
#include "partora/widgets/longprogressbar.h"

#include <QTest>

// Each test drives its control as a user would: it moves a real mouse over a shown window to test
// hover, or grabs the painted pixels. The checks therefore need a display on which windows get
// exposed.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void hoverButton();
    void longProgressBar_data();
    void longProgressBar();
    void elidedLabel();
    void hoverLabel();
    void bevelLine();
};

// The hover state has to follow the mouse both ways. Entering makes the text bold in hoverColor().
// Leaving restores the ButtonText colour that was read before the first move. QTRY_VERIFY waits
// because the enter and leave events arrive through the event loop, not during mouseMove itself.
void TestWidgets::hoverButton()
{
    QWidget window;
    window.resize(300, 100);
    auto *button = new HoverButton(QStringLiteral("Exit"), &window);
    button->setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor normal = button->palette().color(QPalette::ButtonText);

    // The point (50, 15) lies inside the 100×30 button.
    QTest::mouseMove(button, QPoint(50, 15));
    QTRY_VERIFY(button->isHovered());
    QVERIFY(button->font().bold());
    QCOMPARE(button->palette().color(QPalette::ButtonText), button->hoverColor());

    // The point (250, 80) is inside the window but to the right of and below the button, so the
    // button gets a leave event.
    QTest::mouseMove(&window, QPoint(250, 80));
    QTRY_VERIFY(!button->isHovered());
    QVERIFY(!button->font().bold());
    QCOMPARE(button->palette().color(QPalette::ButtonText), normal);

    // The type is read back through the Qt property "buttonType", so it has to be readable by name
    // and not only through its getter.
    button->setButtonType(2);
    QCOMPARE(button->property("buttonType").toInt(), 2);
}

// 5 GiB is 5368709120, which is above the 2147483647 that an int holds. The base QProgressBar
// could not show it directly. The "at the end" row checks a position equal to the maximum.
void TestWidgets::longProgressBar_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("position");
    QTest::newRow("small") << qint64(3000) << qint64(1000);
    QTest::newRow("5 GiB") << (5LL << 30) << (5LL << 30) / 3;
    QTest::newRow("at the end") << (5LL << 30) << (5LL << 30);
}

// longValue() must return the exact 64-bit position. The int value and maximum of the base bar
// only have to keep the same ratio. For 5 GiB at a third, value()/maximum() must come within 1e-6
// of 0.333333. The maximum > 0 check keeps that division meaningful.
void TestWidgets::longProgressBar()
{
    QFETCH(qint64, length);
    QFETCH(qint64, position);
    LongProgressBar bar;
    bar.setLongRange(0, length);
    bar.setLongValue(position);
    QCOMPARE(bar.longValue(), position);
    QVERIFY(bar.maximum() > 0);
    const double shown = double(bar.value()) / bar.maximum();
    QVERIFY(qAbs(shown - double(position) / length) < 1e-6);
}

// text() always returns the whole text, even when the painted text is shortened. The tooltip stays
// empty when the text fits, as "Fertig!" does in 120 pixels.
void TestWidgets::elidedLabel()
{
    ElidedLabel label;
    label.resize(120, 20);
    const QString shortText = QStringLiteral("Fertig!");
    label.setText(shortText);
    QCOMPARE(label.text(), shortText);
    QVERIFY(label.toolTip().isEmpty());
    const QString path = QStringLiteral("copy file to /home/somebody/a/very/long/folder/name/film.001");
    label.setText(path);
    QCOMPARE(label.text(), path);
    QCOMPARE(label.toolTip(), path); // the whole text where it is shortened
}

void TestWidgets::hoverLabel()
{
    QWidget window;
    window.resize(400, 100);
    auto *label = new HoverLabel(&window);
    label->setGeometry(10, 10, 300, 21);
    label->setText(QStringLiteral("Build 1201"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStartColor(Qt::white);
    label->setEndColor(Qt::blue);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The first column is exactly the start colour and the last column is nearly the end colour.
    // This shows the gradient runs from left to right. The blue tolerances allow for the last
    // column falling just short of pure blue.
    const QImage painted = label->grab().toImage();
    QCOMPARE(QColor(painted.pixel(0, 10)), QColor(Qt::white));
    const QColor right = painted.pixel(painted.width() - 1, 1);
    QVERIFY2(right.blue() > 240 && right.red() < 10 && right.green() < 10, qPrintable(right.name()));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));

    QTest::mouseMove(label, QPoint(150, 10));
    QTRY_VERIFY(label->isHovered());
    // The text colour is white at rest and red under the mouse, and it goes back to white once the
    // mouse leaves.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    QTest::mouseMove(&window, QPoint(350, 80));
    QTRY_VERIFY(!label->isHovered());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));

    // With the gradient off, the label shows the window's own background colour.
    label->setGradient(false);
    const QColor plain = label->grab().toImage().pixel(0, 10);
    QCOMPARE(plain, window.palette().color(QPalette::Window));
}

void TestWidgets::bevelLine()
{
    QWidget window;
    window.resize(300, 100);
    // A uniform mid grey leaves room for one edge darker and one lighter than the background.
    window.setPalette(QPalette(QColor(0xd0, 0xd0, 0xd0)));
    auto *line = new BevelLine(&window);
    line->setGeometry(10, 10, 285, 3);
    QCOMPARE(line->orientation(), Qt::Horizontal);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Sunken: a dark edge above a light one.
    const QImage drawn = line->grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    // Row 0 is darker than the background and row 2 is lighter than row 0, which gives a dark edge
    // over a light one.
    QVERIFY(QColor(drawn.pixel(100, 0)).lightness() < background.lightness());
    QVERIFY(QColor(drawn.pixel(100, 2)).lightness() > QColor(drawn.pixel(100, 0)).lightness());
    // Changing the orientation also changes the frame shape, from a horizontal line to VLine.
    line->setOrientation(Qt::Vertical);
    QCOMPARE(line->frameShape(), QFrame::VLine);
}

// QTEST_MAIN, not the app-less form, because these widgets need a QApplication.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
