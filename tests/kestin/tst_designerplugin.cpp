// Qt Designer's plugin offers roTextBox in its widget box, and what it places is in
// design mode, where Enabled is only kept.
#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void offersTheControl();
};

void TestDesignerPlugin::offersTheControl()
{
    QPluginLoader loader(QStringLiteral(KESTIN_DESIGNER_PLUGIN));
    auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    QCOMPARE(plugin->name(), QStringLiteral("roTextBox"));
    QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"roTextBox\"")));
    QVERIFY(!plugin->icon().isNull());

    QWidget form;
    QWidget *box = plugin->createWidget(&form);
    QCOMPARE(box->metaObject()->className(), "roTextBox");
    QVERIFY(box->setProperty("Enabled", false));
    QCOMPARE(box->property("Enabled").toBool(), false);
    QVERIFY(box->isEnabled());
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
