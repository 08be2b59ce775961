// roTextBox in Qt Designer: Designer's own form editor, started without a window of its
// own, loads the plugin from the build's plugin folder as Designer does. A form with two
// roTextBox fields is edited through "TextMode…", and Designer's undo brings the
// previous values back; the colours are edited as colours and stored as numbers. The
// plugin has its own copy of the control's classes, so the test reaches the widgets it
// made by their names and properties.
#include "tests/support/modaldialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QUndoStack>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerActionEditorInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerObjectInspectorInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// Types text into field over what it holds, as a person does: the keys select the
// text first (Designer keeps Ctrl+A for selecting the form's widgets).
void typeInto(QWidget *field, const QString &text)
{
    QVERIFY(field);
    field->setFocus();
    if (qobject_cast<QLineEdit *>(field)) {
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    }
    QTest::keyClicks(field, text);
}

// The properties the page changes, as one line.
QString values(const QWidget *box)
{
    QStringList shown;
    for (const char *name : {"Format", "Nachkomma", "MaxLength", "Alignment", "Text"})
        shown << QStringLiteral("%1=%2").arg(QLatin1String(name), box->property(name).toString());
    return shown.join(u' ');
}

} // namespace

class TestTextModeDesigner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offeredForTheControlOnly();
    void applyIsOneUndoStep();
    void cancelWritesNothingOkApplies();
    void colorsEditedAsColors();
    void savedFormSetsTheTextLast();

private:
    // Opens TextMode from the first field's context menu and lets act work the dialog.
    void openTextMode(const std::function<void(QDialog *)> &act);

    QDesignerFormEditorInterface *m_core = nullptr;
    QDesignerCustomWidgetInterface *m_plugin = nullptr;
    QDesignerFormWindowInterface *m_form = nullptr;
    QWidget *m_first = nullptr;
    QWidget *m_second = nullptr;
};

void TestTextModeDesigner::initTestCase()
{
    QPluginLoader loader(QStringLiteral(KESTIN_DESIGNER_PLUGIN));
    m_plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    QVERIFY2(m_plugin, qPrintable(loader.errorString()));

    // Designer looks for plugins in the "designer" folder of every library path.
    QCoreApplication::addLibraryPath(QStringLiteral(PLUGIN_FOLDER));
    QDesignerComponents::initializeResources();
    m_core = QDesignerComponents::createFormEditor(this);
    // The tool windows Designer puts around its forms, which its form windows talk to.
    m_core->setWidgetBox(QDesignerComponents::createWidgetBox(m_core, nullptr));
    m_core->setPropertyEditor(QDesignerComponents::createPropertyEditor(m_core, nullptr));
    m_core->setObjectInspector(QDesignerComponents::createObjectInspector(m_core, nullptr));
    m_core->setActionEditor(QDesignerComponents::createActionEditor(m_core, nullptr));
    new QDesignerIntegration(m_core, m_core);
    QDesignerComponents::initializePlugins(m_core);
    QVERIFY(m_plugin->isInitialized()); // Designer found the same plugin and set it up
}

void TestTextModeDesigner::init()
{
    // A form as Designer saves it, with two fields; both selected, the first one current.
    // (It is not shown: Designer shows its forms inside its own window.)
    m_form = m_core->formWindowManager()->createFormWindow(nullptr);
    const QString ui = QStringLiteral(R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>120</height></rect></property>
  <widget class="%1" name="first">
   <property name="geometry"><rect><x>10</x><y>10</y><width>120</width><height>23</height></rect></property>
  </widget>
  <widget class="%1" name="second">
   <property name="geometry"><rect><x>10</x><y>50</y><width>120</width><height>23</height></rect></property>
   <property name="Text"><string>Zweites</string></property>
  </widget>
 </widget>
</ui>
)").arg(m_plugin->name());
    QVERIFY(m_form->setContents(ui));
    m_first = m_form->mainContainer()->findChild<QWidget *>(QStringLiteral("first"));
    m_second = m_form->mainContainer()->findChild<QWidget *>(QStringLiteral("second"));
    QVERIFY(m_first && m_second);
    m_form->setDirty(false);
    m_form->clearSelection(false);
    m_form->selectWidget(m_second, true);
    m_form->selectWidget(m_first, true);
}

void TestTextModeDesigner::cleanup()
{
    delete m_form;
}

void TestTextModeDesigner::openTextMode(const std::function<void(QDialog *)> &act)
{
    auto *menu = qt_extension<QDesignerTaskMenuExtension *>(m_core->extensionManager(), m_first);
    QVERIFY(menu);
    whenShown<QDialog>(act);
    menu->taskActions().first()->trigger();
}

void TestTextModeDesigner::offeredForTheControlOnly()
{
    auto *menu = qt_extension<QDesignerTaskMenuExtension *>(m_core->extensionManager(), m_first);
    QVERIFY(menu);
    QCOMPARE(menu->taskActions().size(), 1);
    QCOMPARE(menu->taskActions().first()->text(), QStringLiteral("TextMode…"));
    QVERIFY(!qt_extension<QDesignerTaskMenuExtension *>(m_core->extensionManager(), m_form->mainContainer()));
}

void TestTextModeDesigner::applyIsOneUndoStep()
{
    const int steps = m_form->commandHistory()->count();
    QString shownFormat;
    openTextMode([&](QDialog *dialog) {
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("Combo1"));
        QVERIFY(list);
        shownFormat = list->currentText();
        typeInto(list, QStringLiteral("1"));
        typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("Eingabe_1")), QStringLiteral("3"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Apply")), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });

    QCOMPARE(shownFormat, QStringLiteral("0 - Text"));
    const QString applied = QStringLiteral("Format=rsCurrency Nachkomma=3 MaxLength=1 Alignment=rsRechts Text=Text1");
    QCOMPARE(values(m_first), applied);
    QCOMPARE(values(m_second), applied); // the first one's values, its default text included
    QVERIFY(m_form->isDirty());
    QCOMPARE(m_form->commandHistory()->count(), steps + 1);
    QCOMPARE(m_form->commandHistory()->undoText(), QStringLiteral("TextMode"));
    QVERIFY(m_form->contents().contains(QStringLiteral("<enum>Kestin::rsCurrency</enum>")));

    m_form->commandHistory()->undo();
    QCOMPARE(values(m_first), QStringLiteral("Format=rsText Nachkomma=2 MaxLength=0 Alignment=rsLinks Text=Text1"));
    QCOMPARE(values(m_second), QStringLiteral("Format=rsText Nachkomma=2 MaxLength=0 Alignment=rsLinks Text=Zweites"));

    m_form->commandHistory()->redo();
    QCOMPARE(values(m_second), applied);
}

void TestTextModeDesigner::cancelWritesNothingOkApplies()
{
    const int steps = m_form->commandHistory()->count();
    openTextMode([&](QDialog *dialog) {
        typeInto(dialog->findChild<QComboBox *>(QStringLiteral("Combo1")), QStringLiteral("7"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(m_form->commandHistory()->count(), steps);
    QCOMPARE(m_first->property("Format").toInt(), 0);
    QVERIFY(!m_form->isDirty());

    openTextMode([&](QDialog *dialog) {
        typeInto(dialog->findChild<QComboBox *>(QStringLiteral("Combo1")), QStringLiteral("7"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(m_form->commandHistory()->count(), steps + 1);
    QCOMPARE(m_first->property("Format").toInt(), 7);
    QCOMPARE(m_second->property("Format").toInt(), 7);
}

void TestTextModeDesigner::colorsEditedAsColors()
{
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), m_first);
    QVERIFY(sheet);
    const int color = sheet->indexOf(QStringLiteral("BackColor (Farbe)"));
    QVERIFY(color >= 0);
    QVERIFY(sheet->isVisible(color));
    QCOMPARE(sheet->property(color).metaType(), QMetaType::fromType<QColor>());
    QCOMPARE(sheet->property(color).value<QColor>(), m_first->palette().color(QPalette::Base)); // 0x80000005
    QCOMPARE(sheet->propertyName(sheet->indexOf(QStringLiteral("BackColor"))), QStringLiteral("BackColor"));

    // Designer's colour picker writes the colour through the form window's cursor.
    m_form->cursor()->setWidgetProperty(m_first, QStringLiteral("BackColor (Farbe)"), QColor(0x12, 0x34, 0x56));
    QCOMPARE(m_first->property("BackColor").toUInt(), 0x563412u);
    QCOMPARE(sheet->property(color).value<QColor>(), QColor(0x12, 0x34, 0x56));
    const QString saved = m_form->contents();
    QVERIFY(saved.contains(QStringLiteral("<property name=\"BackColor\">\n    <UInt>5649426</UInt>")));
    QVERIFY(!saved.contains(QStringLiteral("(Farbe)")));

    m_form->commandHistory()->undo();
    QCOMPARE(m_first->property("BackColor").toUInt(), 0x80000005u); // the desktop's colour again, as such
}

// A form built by uic sets the properties in the order Designer saved them. The text must
// come after the format and its limits, or a date field would replace its saved date by
// the empty template of its format.
void TestTextModeDesigner::savedFormSetsTheTextLast()
{
    m_form->cursor()->setWidgetProperty(m_first, QStringLiteral("Format"), 2);
    m_form->cursor()->setWidgetProperty(m_first, QStringLiteral("Text"), QStringLiteral("24.12.2026"));
    QCOMPARE(m_first->property("Text").toString(), QStringLiteral("24.12.2026"));
    const QString saved = m_form->contents();
    const qsizetype field = saved.indexOf(QStringLiteral("name=\"first\""));
    QVERIFY(field >= 0);
    const qsizetype text = saved.indexOf(QStringLiteral("<property name=\"Text\">"), field);
    QVERIFY(text > field);
    for (const char *earlier : {"Format", "Nachkomma", "MaxLength", "Min", "Max", "Mask"}) {
        const qsizetype at = saved.indexOf(QStringLiteral("<property name=\"%1\">").arg(QLatin1String(earlier)), field);
        QVERIFY2(at < 0 || at < text, earlier);
    }
}

QTEST_MAIN(TestTextModeDesigner)
#include "tst_textmodedesigner.moc"
