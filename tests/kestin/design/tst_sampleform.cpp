// The sample form as uic builds it from the form file saved by Qt Designer: every field
// has the format the form gave it, and each one takes typed text as its format says.
#include "kestin/control/rotextbox.h"
#include "kestin/control/textbase.h"
#include "lumivane/lumiframe.h"
#include "ui_sampleform.h"

#include <QApplication>
#include <QTest>

using Kestin::roTextBox;

class TestSampleForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heading();
    void designedFields_data();
    void designedFields();
    void typing_data() { designedFields_data(); }
    void typing();

private:
    QWidget m_form;
    Ui::SampleForm m_ui;
};

void TestSampleForm::initTestCase()
{
    m_ui.setupUi(&m_form);
    m_form.show();
    QApplication::setActiveWindow(&m_form);
    QVERIFY(QTest::qWaitForWindowActive(&m_form));
}

void TestSampleForm::heading()
{
    QCOMPARE(m_ui.heading->caption(), QStringLiteral(" roTextBox – ein Feld je Format"));
    QVERIFY(m_ui.heading->geometry().bottom() < m_ui.txtText->geometry().top());
}

void TestSampleForm::designedFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("text") << "txtText" << 0 << "Freier Text" << "Hallo, Welt!" << "Hallo, Welt!";
    QTest::newRow("amount") << "txtBetrag" << 1 << "1234,50" << "12.5" << "12,50";
    QTest::newRow("date") << "txtDatum" << 2 << "  .  .    " << "1.5.01" << "01.05.2001";
    QTest::newRow("short date") << "txtDatumKurz" << 3 << "  .  " << "0105" << "01.05";
    QTest::newRow("numeric") << "txtNumerisch" << 4 << "42" << "-17x" << "-17";
    QTest::newRow("time") << "txtZeit" << 5 << "  :  :  " << "25:70" << "23:59:00";
    QTest::newRow("short time") << "txtZeitKurz" << 6 << "  :  " << "8:5" << "08:05";
    QTest::newRow("counter") << "txtZaehler" << 7 << "12" << "0" << "1";
    QTest::newRow("mask") << "txtUser" << 8 << "D-12345" << "a98765" << "A-98765";
}

void TestSampleForm::designedFields()
{
    QFETCH(QString, field);
    QFETCH(int, format);
    QFETCH(QString, shown);
    auto *box = m_form.findChild<roTextBox *>(field);
    QVERIFY(box);
    QCOMPARE(int(box->Format()), format);
    QCOMPARE(box->Text(), shown);
}

void TestSampleForm::typing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    auto *box = m_form.findChild<roTextBox *>(field);
    QVERIFY(box);
    // Arriving by the Tab key selects the text, which the typed keys replace; Tab leaves.
    QWidget *editor = box->txBase()->editor();
    if (editor->hasFocus())
        QTest::keyClick(editor, Qt::Key_Tab); // the form starts there; leave to arrive anew
    editor->setFocus(Qt::TabFocusReason);
    QVERIFY(editor->hasFocus());
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(box->Text(), left);
}

QTEST_MAIN(TestSampleForm)
#include "tst_sampleform.moc"
