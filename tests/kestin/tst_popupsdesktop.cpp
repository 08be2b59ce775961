// roTextBox's pop-ups on a desktop with a window manager, where windows have title bars
// and borders: where they open by their real frame near the screen's edges, the
// calculator's result that an amount field cannot hold, and the message of a phrase file
// that cannot be read.
#include "kestin/control/rotextbox.h"
#include "kestin/control/textbase.h"
#include "platform/twips.h"
#include "tests/kestin/popups/popuptesting.h"
#include "tests/support/modaldialogs.h"
#include "tests/support/testdesktop.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

using namespace Kestin;

namespace {

// How long the window manager may take to frame a new window on a busy machine.
constexpr int FrameWait = 15000;

// A framed host window with one roTextBox, its window's frame at corner.
struct FramedForm
{
    QWidget window;
    roTextBox *box;

    // The field is narrow and at the form's right edge where fieldAtRight.
    FramedForm(rsFormat format, QPoint corner, bool fieldAtRight = false)
        : box(new roTextBox(&window))
    {
        box->setFormat(format);
        box->setGeometry(fieldAtRight ? QRect(150, 10, 80, 23) : QRect(10, 10, 200, 23));
        window.resize(240, 50);
        window.setWindowTitle(QStringLiteral("Form"));
        window.move(corner);
        window.show();
        if (!TestDesktop::waitForFramedAndActive(window))
            qWarning("the form was not framed and activated");
        box->setFocus(Qt::OtherFocusReason);
    }

    QRect fieldOnScreen() const
    {
        QWidget *field = box->txBase();
        return {field->mapToGlobal(QPoint(0, 0)), field->size()};
    }
};

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class TestPopUpsDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placementByTheRealFrame_data();
    void placementByTheRealFrame();
    void calculatorKeepsAResultTheFieldCannotHold();
    void unreadablePhraseFileMessageOverTheFieldsWindow();
};

void TestPopUpsDesktop::initTestCase()
{
    TEST_DESKTOP_SKIP_UNLESS_RUNNING();
}

void TestPopUpsDesktop::placementByTheRealFrame_data()
{
    // Where the form's frame stands, from the work area's right and bottom edges when
    // negative; whether the pop-up then opens above the field and moved left.
    QTest::addColumn<rsFormat>("format");
    QTest::addColumn<QPoint>("formCorner");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("atRightEdge");
    QTest::newRow("calculator with room below") << rsCurrency << QPoint(100, 100) << false << false;
    QTest::newRow("calculator at the bottom edge") << rsCurrency << QPoint(100, -90) << true << false;
    QTest::newRow("calculator just fitting below") << rsCurrency << QPoint(100, -330) << false << false;
    QTest::newRow("calendar at the bottom right corner") << rsDate << QPoint(-250, -90) << true << true;
    QTest::newRow("calendar at the right edge") << rsDate << QPoint(-250, 200) << false << true;
    QTest::newRow("calculator at the right edge") << rsCurrency << QPoint(-250, 200) << false << true;
}

// The pop-up's frame, title bar included, keeps 90 twips from the edges it would leave
// and never covers the field.
void TestPopUpsDesktop::placementByTheRealFrame()
{
    QFETCH(rsFormat, format);
    QFETCH(QPoint, formCorner);
    QFETCH(bool, above);
    QFETCH(bool, atRightEdge);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner(formCorner.x() < 0 ? area.right() + 1 + formCorner.x() : formCorner.x(),
                        formCorner.y() < 0 ? area.bottom() + 1 + formCorner.y() : formCorner.y());
    FramedForm form(format, corner, atRightEdge);
    const QRect field = form.fieldOnScreen();
    QRect frame;
    whenShown<QDialog>([&frame](QDialog *popup) {
        QVERIFY(QTest::qWaitFor([popup] { return popup->frameGeometry() != popup->geometry(); }, FrameWait));
        QTest::qWait(100);
        frame = TestDesktop::frameOf(*popup);
        popup->reject();
    });
    if (format == rsCurrency)
        form.box->ShowTaschenrechner();
    else
        form.box->ShowKalender();
    const QString where = QStringLiteral("field %1, pop-up %2").arg(describe(field), describe(frame));
    const int margin = twipsToPixels(90);
    QVERIFY2(frame.height() > 0, qPrintable(where));
    QVERIFY2(!frame.intersects(field), qPrintable(where));
    QVERIFY2(area.contains(frame), qPrintable(where));
    QVERIFY2(frame.bottom() <= area.bottom() - margin || above, qPrintable(where));
    if (above)
        QVERIFY2(qAbs(frame.bottom() + 1 - field.top()) <= 1, qPrintable(where));
    else
        QVERIFY2(qAbs(frame.top() - (field.bottom() + 1)) <= 1, qPrintable(where));
    if (atRightEdge)
        QVERIFY2(qAbs(frame.right() + margin - area.right()) <= 1, qPrintable(where));
    else
        QCOMPARE(frame.left(), field.left());
}

// 999999999999 × 999999999999 shows "1E+24", which no amount field can hold: OK shows
// "Error" and hands back nothing, and the field keeps its amount.
void TestPopUpsDesktop::calculatorKeepsAResultTheFieldCannotHold()
{
    FramedForm form(rsCurrency, QPoint(100, 100));
    form.box->setText(QStringLiteral("12,50"));
    QString afterOk;
    bool stayedOpen = false;
    whenShown<QDialog>([&](QDialog *calculator) {
        typeKeys(calculator, QStringLiteral("[C] 9 9 9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 9 9 = [&OK]"));
        QTest::qWait(50);
        afterOk = calculator->findChild<QLabel *>(QStringLiteral("Display"))->text();
        stayedOpen = calculator->isVisible();
        typeKeys(calculator, QStringLiteral("Esc"));
    });
    QTest::keyClick(form.box->txBase()->editor(), Qt::Key_F10);
    QCOMPARE(afterOk, QStringLiteral("Error"));
    QVERIFY(stayedOpen);
    QCOMPARE(form.box->Text(), QStringLiteral("12,50"));
}

// A phrase file that cannot be read: its message stands over the field's window, and
// the list then opens under the field as always.
void TestPopUpsDesktop::unreadablePhraseFileMessageOverTheFieldsWindow()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString unreadable = folder.path(); // a folder where the file should be
    FramedForm form(rsText, QPoint(300, 200));
    const QRect formFrame = TestDesktop::frameOf(form.window);
    const QRect field = form.fieldOnScreen();
    QRect messageFrame;
    QRect listFrame;
    whenShown<QMessageBox>([&messageFrame, &listFrame](QMessageBox *message) {
        // Armed first, so that the list is closed even when a check here fails.
        whenShown<QDialog>([&listFrame](QDialog *list) {
            QVERIFY(QTest::qWaitFor([list] { return list->frameGeometry() != list->geometry(); }, FrameWait));
            QTest::qWait(100);
            listFrame = TestDesktop::frameOf(*list);
            list->reject();
        });
        QVERIFY(QTest::qWaitFor([message] { return message->frameGeometry() != message->geometry(); }, FrameWait));
        QTest::qWait(100);
        messageFrame = TestDesktop::frameOf(*message);
        message->accept();
    });
    form.box->ShowFloskeln(unreadable);
    QVERIFY2(!messageFrame.isEmpty(), "no message was shown");
    const QPoint offset = messageFrame.center() - formFrame.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("form %1, message %2").arg(describe(formFrame), describe(messageFrame))));
    QVERIFY2(!listFrame.isEmpty(), "no list was shown");
    QCOMPARE(listFrame.topLeft(), QPoint(field.left(), field.bottom() + 1));
}

TEST_DESKTOP_MAIN(TestPopUpsDesktop)
#include "tst_popupsdesktop.moc"
