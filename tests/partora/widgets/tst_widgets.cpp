// The window's own controls: a button that shows the mouse over it in bold and colour,
// a progress bar for lengths beyond 32 bits, and a label that shortens a long path in
// the middle rather than cutting it off.
#include "partora/widgets/elidedlabel.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/longprogressbar.h"

#include <QTest>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void hoverButton();
    void longProgressBar_data();
    void longProgressBar();
    void elidedLabel();
};

void TestWidgets::hoverButton()
{
    QWidget window;
    window.resize(300, 100);
    auto *button = new HoverButton(QStringLiteral("Exit"), &window);
    button->setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor normal = button->palette().color(QPalette::ButtonText);

    QTest::mouseMove(button, QPoint(50, 15));
    QTRY_VERIFY(button->isHovered());
    QVERIFY(button->font().bold());
    QCOMPARE(button->palette().color(QPalette::ButtonText), button->hoverColor());

    QTest::mouseMove(&window, QPoint(250, 80));
    QTRY_VERIFY(!button->isHovered());
    QVERIFY(!button->font().bold());
    QCOMPARE(button->palette().color(QPalette::ButtonText), normal);

    button->setButtonType(2);
    QCOMPARE(button->property("buttonType").toInt(), 2);
}

void TestWidgets::longProgressBar_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("position");
    QTest::newRow("small") << qint64(3000) << qint64(1000);
    QTest::newRow("5 GiB") << (5LL << 30) << (5LL << 30) / 3;
    QTest::newRow("at the end") << (5LL << 30) << (5LL << 30);
}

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

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
