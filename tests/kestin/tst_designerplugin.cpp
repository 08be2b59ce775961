// Qt Designer's plugin offers roTextBox in its widget box, what it places is in design
// mode, where Enabled is only kept, and a form saved with it builds with uic.
#include "kestin/control/rotextbox.h"
#include "tests/support/designedform.h"
#include "ui_designedform.h"

#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersTheControl();
    void formBuiltByUic();

private:
    QDesignerCustomWidgetInterface *m_plugin = nullptr;
};

void TestDesignerPlugin::initTestCase()
{
    QPluginLoader loader(QStringLiteral(KESTIN_DESIGNER_PLUGIN));
    m_plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    QVERIFY2(m_plugin, qPrintable(loader.errorString()));
}

void TestDesignerPlugin::offersTheControl()
{
    QCOMPARE(m_plugin->name(), QStringLiteral("Kestin::roTextBox"));
    QVERIFY(m_plugin->domXml().contains(QStringLiteral("class=\"Kestin::roTextBox\"")));
    QVERIFY(!m_plugin->icon().isNull());

    QWidget form;
    QWidget *box = m_plugin->createWidget(&form);
    QCOMPARE(box->metaObject()->className(), "Kestin::roTextBox");
    QVERIFY(box->setProperty("Enabled", false));
    QCOMPARE(box->property("Enabled").toBool(), false);
    QVERIFY(box->isEnabled());
}

void TestDesignerPlugin::formBuiltByUic()
{
    // The saved form names the class and the header as the plugin does.
    QVERIFY(firstCustomWidget(QStringLiteral(DESIGNED_FORM)) == declarationOf(*m_plugin));
    QWidget form;
    Ui::DesignedForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.amount->Format(), Kestin::rsCurrency);
    QCOMPARE(ui.amount->Waehrung(), QStringLiteral("EUR"));
    QCOMPARE(ui.amount->Alignment(), Kestin::rsRechts);
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
