// The Designer plugin as Designer loads it: its widget box entry, a label placed on a
// form being designed, "About..." in the label's context menu, and a form saved with
// the label built by uic.
#include "lumivane/lumiframe.h"
#include "platform/ambientproperties.h"
#include "platform/hostedcontrol.h"
#include "tests/support/designedform.h"
#include "tests/support/modaldialogs.h"
#include "ui_designedform.h"

#include <QAction>
#include <QDomDocument>
#include <QPluginLoader>
#include <QTest>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// The part of Designer's core that plugins use: its extension manager.
class FormEditor : public QDesignerFormEditorInterface
{
public:
    FormEditor() { setExtensionManager(new QExtensionManager(this)); }
};

} // namespace

class TestLumiframeDesigner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widgetBoxEntry();
    void placedLabelIsInDesignMode();
    void contextMenuShowsTheAboutBox();
    void formBuiltByUic();

private:
    QDesignerCustomWidgetInterface *m_plugin = nullptr;
};

void TestLumiframeDesigner::initTestCase()
{
    QPluginLoader loader(QStringLiteral(DESIGNER_PLUGIN_PATH));
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    m_plugin = qobject_cast<QDesignerCustomWidgetInterface *>(instance);
    QVERIFY(m_plugin);
}

void TestLumiframeDesigner::widgetBoxEntry()
{
    QCOMPARE(m_plugin->name(), QStringLiteral("Lumivane::Lumiframe"));
    QCOMPARE(m_plugin->includeFile(), QStringLiteral("lumivane/lumiframe.h"));
    QVERIFY(!m_plugin->icon().isNull());
    QVERIFY(!m_plugin->isContainer());
    QDomDocument dom;
    QVERIFY(dom.setContent(m_plugin->domXml()));
    QCOMPARE(dom.documentElement().firstChildElement(QStringLiteral("widget")).attribute(QStringLiteral("class")),
             QStringLiteral("Lumivane::Lumiframe"));
}

void TestLumiframeDesigner::placedLabelIsInDesignMode()
{
    QWidget form;
    QWidget *label = m_plugin->createWidget(&form);
    QCOMPARE(label->metaObject()->className(), "Lumivane::Lumiframe");
    QVERIFY(!ambientUserMode(label));
    QVERIFY(ambientUserMode(&form));
    QCOMPARE(label->property("Font").value<QFont>().family(), QStringLiteral("Arial")); // newly placed
}

void TestLumiframeDesigner::contextMenuShowsTheAboutBox()
{
    FormEditor core;
    m_plugin->initialize(&core);
    QVERIFY(m_plugin->isInitialized());
    QWidget form;
    QWidget *label = m_plugin->createWidget(&form);
    form.show();

    auto *menu = qt_extension<QDesignerTaskMenuExtension *>(core.extensionManager(), label);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->taskActions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->text(), QStringLiteral("About..."));
    QVERIFY(!qt_extension<QDesignerTaskMenuExtension *>(core.extensionManager(), &form)); // only for the label

    bool shown = false;
    answerNextDialog("Lumivane::AboutDialog", "cmdOk", [&](QWidget *) { shown = true; });
    actions.first()->trigger();
    QVERIFY(shown);
}

void TestLumiframeDesigner::formBuiltByUic()
{
    // The saved form names the class and the header as the plugin does.
    QVERIFY(firstCustomWidget(QStringLiteral(DESIGNED_FORM)) == declarationOf(*m_plugin));
    QWidget form;
    Ui::DesignedForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.titleBar->caption(), QStringLiteral("Entworfen"));
    QCOMPARE(ui.titleBar->hAlignment(), Lumivane::Lumiframe::Right_Veltrane_HAlign);
}

QTEST_MAIN(TestLumiframeDesigner)
#include "tst_lumiframedesigner.moc"
