// The property page TextMode on a real window, driven by real keys and clicks, showing
// and writing real roTextBox controls: every edge case of its fields and of Apply as one
// table of steps and the checks after them.
#include "kestin/control/rotextbox.h"
#include "kestin/design/textmodepage.h"
#include "platform/twips.h"
#include "tests/support/answeringdialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

using namespace Kestin;

namespace {

// The upper or lower arrow of a vertical scroll bar, where a person clicks it.
QPoint arrowPoint(QScrollBar *bar, bool upper)
{
    // The option is filled from the bar's own range, value and direction, so the style returns the
    // arrow rectangles where it paints them. SubLine is the upper arrow of a vertical bar and
    // AddLine the lower one.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    return arrow.center();
}

// Enum properties come back as their number, so the tables write "#0.Alignment=1" rather than an
// enumerator name. Any other value comes back as its string form.
QString shownValue(const QVariant &value)
{
    if (value.metaType().flags() & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    return value.toString();
}

} // namespace

// Most cases are rows of edgeCases. Each row builds controls from property assignments, runs a
// script of steps on the shown page, then checks the page's widgets and the controls.
class TestTextModePage : public QObject
{
    Q_OBJECT

private slots:
    void edgeCases_data();
    void edgeCases();
    void missingPropertiesAreSkipped();
    void phraseFileChosen_data();
    void phraseFileChosen();

private:
    // Runs one step of a script on page.
    void step(TextModePage &page, const QString &step);
    // What a check names: a widget's shown value, whether it is enabled, a control's property.
    QString checked(TextModePage &page, const QList<roTextBox *> &controls, const QString &what);
};

// Steps are single words, since edgeCases splits the script on spaces: "Tab", "Apply", "Up@bar",
// "Down@bar", "Click@box", or "Field=keys".
void TestTextModePage::step(TextModePage &page, const QString &step)
{
    if (step == u"Tab") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (step == u"Apply") {
        DirectPropertyWriter writer;
        page.apply(writer);
    } else if (step.startsWith(u"Up@") || step.startsWith(u"Down@")) {
        auto *bar = page.findChild<QScrollBar *>(step.section(u'@', 1));
        QVERIFY2(bar, qPrintable(step));
        // Clicks where the style draws the arrow. Because checked() reads the bar upside down, the
        // upper arrow raises the shown value, as 10 becomes 11 in the length row.
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrowPoint(bar, step.startsWith(u"Up@")));
    } else if (step.startsWith(u"Click@")) {
        auto *box = page.findChild<QCheckBox *>(step.section(u'@', 1));
        QVERIFY2(box, qPrintable(step));
        // Clicks a point 5 pixels in from the box's left edge, at half its height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    } else {
        // "Field=keys": selects the field's text and types over it; no keys delete it.
        QWidget *field = page.findChild<QWidget *>(step.section(u'=', 0, 0));
        QVERIFY2(field && field->isEnabled(), qPrintable(step));
        // Focus arrives as if by Tab, and the step waits for it so the keys reach this field and
        // not the widget that held focus before.
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
        const QString keys = step.section(u'=', 1);
        // Ctrl+A selects a line edit's text so the keys replace it, while a combo box gets the
        // keys alone. An empty key list, as in "Eingabe_0=" before "Tab", presses Backspace to
        // delete the selection.
        if (qobject_cast<QLineEdit *>(field))
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, keys);
    }
}

QString TestTextModePage::checked(TextModePage &page, const QList<roTextBox *> &controls, const QString &what)
{
    if (what.startsWith(u'#')) {
        // "#n.Property": control n's property.
        const int index = what.mid(1).section(u'.', 0, 0).toInt();
        return shownValue(controls.value(index)->property(qPrintable(what.section(u'.', 1))));
    }
    if (what == u"page")
        return page.isModified() ? QStringLiteral("modified") : QStringLiteral("unmodified");
    // "Name": its value; "Name:": whether it is enabled; "Name~": its width in twips.
    const bool enabledState = what.endsWith(u':');
    const bool width = what.endsWith(u'~');
    // A trailing ':' or '~' is stripped to get the widget name, so "Eingabe_0:" reads whether
    // Eingabe_0 is enabled.
    const QString name = enabledState || width ? what.chopped(1) : what;
    QWidget *widget = page.findChild<QWidget *>(name);
    if (!widget)
        return QStringLiteral("no widget ") + name;
    if (enabledState)
        return widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
    if (width)
        return QString::number(pixelsToTwips(widget->width()));
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text();
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->currentText();
    if (auto *bar = qobject_cast<QScrollBar *>(widget))
        return QString::number(bar->maximum() - bar->value()); // it runs upside down
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return QStringLiteral("unknown widget ") + name;
}

// In controls, a "|" starts the next control; every other assignment goes to the control most
// recently started.
void TestTextModePage::edgeCases_data()
{
    // controls: the selected controls, each as "Property=value" assignments in order.
    // steps: what a person does on the page (see step()).
    // checks: "what=expected", what as checked() reads it.
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("checks");

    QTest::newRow("date sets the length to 10 and disables it")
        << QStringList{"MaxLength=50"} << "Combo1=2"
        << QStringList{"Combo1=2 - Datum (tt.mm.jjjj)", "Eingabe_0=10", "Eingabe_0:=disabled",
                       "VScroll1_0:=disabled", "chkPopUpCalender:=enabled", "chkUpperCase:=disabled",
                       "Eingabe_2~=1095", "page=modified"};
    QTest::newRow("amount lowers a length of 50 to 12")
        << QStringList{"MaxLength=50"} << "Combo1=1"
        << QStringList{"Eingabe_0=12", "VScroll1_0=12", "Eingabe_0:=enabled", "Eingabe_1:=enabled",
                       "Eingabe_5:=enabled", "chkPopUpCalculator:=enabled", "Eingabe_6:=disabled"};
    QTest::newRow("counter disables the button switch")
        << QStringList{"MaxLength=4"} << "Combo1=7"
        << QStringList{"Eingabe_0=4", "chkShowButton:=disabled", "Eingabe_3:=disabled", "Command2:=disabled"};
    // The length is capped at 255 as it is typed, and the scroll bar follows it. An empty or zero
    // length becomes 1 only once the field is left with Tab.
    QTest::newRow("300 turns into 255")
        << QStringList{"MaxLength=10"} << "Eingabe_0=300" << QStringList{"Eingabe_0=255", "VScroll1_0=255"};
    QTest::newRow("empty length gives 1 when left")
        << QStringList{"MaxLength=10"} << "Eingabe_0= Tab" << QStringList{"Eingabe_0=1"};
    QTest::newRow("length 0 gives 1 when left")
        << QStringList{"MaxLength=10"} << "Eingabe_0=0 Tab" << QStringList{"Eingabe_0=1"};
    QTest::newRow("length takes digits only")
        << QStringList{"MaxLength=10"} << "Eingabe_0=1,a.2" << QStringList{"Eingabe_0=12"};
    QTest::newRow("decimals above 5 lowered")
        << QStringList{"Format=1"} << "Eingabe_1=9" << QStringList{"Eingabe_1=5", "VScroll1_1=5"};
    QTest::newRow("upper arrow raises the length")
        << QStringList{"MaxLength=10"} << "Up@VScroll1_0" << QStringList{"Eingabe_0=11"};
    QTest::newRow("lower arrow lowers the decimals")
        << QStringList{"Format=1", "Nachkomma=3"} << "Down@VScroll1_1" << QStringList{"Eingabe_1=2"};
    QTest::newRow("point typed in the euro factor gives a comma")
        << QStringList{"Format=1"} << "Eingabe_5=1.5x" << QStringList{"Eingabe_5=1,5"};
    QTest::newRow("euro factor 2 gives 2,00000 when left")
        << QStringList{"Format=1"} << "Eingabe_5=2 Tab" << QStringList{"Eingabe_5=2,00000"};
    QTest::newRow("euro factor keeps its form when left")
        << QStringList{"Format=1"} << "Eingabe_5=1,95583 Tab" << QStringList{"Eingabe_5=1,95583"};
    // The mask field takes at most 5 characters, so "##-###" keeps "##-##". Leaving it copies its
    // length, 5, into the length field.
    QTest::newRow("mask limited to 5 characters, its length copied when left")
        << QStringList{"Format=8"} << "Eingabe_6=##-### Tab" << QStringList{"Eingabe_6=##-##", "Eingabe_0=5"};
    // Apply clamps a counter default into Min..Max, so 50 becomes 10 and 2 becomes 5. A value
    // inside the range is written as typed, with "07" keeping its zero. After Apply the page reads
    // unmodified.
    QTest::newRow("counter default above Max writes Max")
        << QStringList{"Format=7", "Min=1", "Max=10"} << "Eingabe_2=50 Apply"
        << QStringList{"#0.Text=10", "page=unmodified"};
    QTest::newRow("counter default below Min writes Min")
        << QStringList{"Format=7", "Min=5", "Max=10"} << "Eingabe_2=2 Apply" << QStringList{"#0.Text=5"};
    QTest::newRow("counter default within its range written as typed")
        << QStringList{"Format=7", "Min=1", "Max=10"} << "Eingabe_2=07 Apply" << QStringList{"#0.Text=07"};
    // Switching to the counter sets the length from Min and Max written as text: Max 500 gives 3,
    // and Min -1000 gives 5 with its sign. A length already longer, 4 against the 2 of "10", is
    // kept.
    QTest::newRow("counter from a text field gets the length of its Max")
        << QStringList{"MaxLength=0", "Min=0", "Max=500"} << "Combo1=7 Apply"
        << QStringList{"Eingabe_0:=disabled", "#0.Format=7", "#0.MaxLength=3"};
    QTest::newRow("counter gets the length of a negative Min")
        << QStringList{"MaxLength=0", "Min=-1000", "Max=5"} << "Combo1=7 Apply" << QStringList{"#0.MaxLength=5"};
    QTest::newRow("counter keeps a length beyond its Max")
        << QStringList{"MaxLength=4", "Min=0", "Max=10"} << "Combo1=7 Apply" << QStringList{"#0.MaxLength=4"};
    QTest::newRow("amount with 3 decimals applied")
        << QStringList{"Text=12,5"} << "Combo1=1 Eingabe_0=10 Eingabe_1=3 Eingabe_2=12,5 Apply"
        << QStringList{"#0.Format=1", "#0.Nachkomma=3", "#0.MaxLength=10", "#0.Alignment=1", "#0.Text=12,5"};
    // With no length the amount field shows 0, and Apply writes the shortest allowed length, 1.
    QTest::newRow("amount without a length gets the shortest one")
        << QStringList{} << "Combo1=1 Apply" << QStringList{"Eingabe_0=0", "#0.MaxLength=1"};
    // The page shows the first control's values, and Apply writes them to every control,
    // overwriting the second one's Format, Nachkomma and Waehrung.
    QTest::newRow("two controls get the first one's values")
        << QStringList{"Format=1", "Nachkomma=3", "Waehrung=EUR", "|", "Format=2", "Waehrung=DM"} << "Apply"
        << QStringList{"Combo1=1 - Betrag", "Eingabe_1=3", "Eingabe_4=EUR", "#1.Format=1", "#1.Nachkomma=3",
                       "#1.Waehrung=EUR", "#0.Waehrung=EUR"};
    // Checking the box writes ShowButton to both controls. AutoSelect, which only the second
    // control had set to false, gets the first one's value too.
    QTest::newRow("switches written to every control")
        << QStringList{"ShowButton=false", "|", "AutoSelect=false"} << "Click@chkShowButton Apply"
        << QStringList{"chkShowButton=checked", "#0.ShowButton=true", "#1.ShowButton=true", "#1.AutoSelect=true"};
    QTest::newRow("mask written in the user format")
        << QStringList{"Format=8", "Mask=##"} << "Eingabe_6=?\?-## Apply"
        << QStringList{"#0.Mask=?\?-##", "#0.MaxLength=5"};
    // A mask the control refuses is left as it was and counts as one message. The other fields,
    // here the phrase file, are still written.
    QTest::newRow("mask refused by the control, the rest written")
        << QStringList{"Format=8", "Mask=##"} << "Eingabe_6=-- Eingabe_3=/tmp/a.set Apply"
        << QStringList{"#0.Mask=##", "#0.FloskelFile=/tmp/a.set", "messages=1"};
}

void TestTextModePage::edgeCases()
{
    QFETCH(QStringList, controls);
    QFETCH(QString, steps);
    QFETCH(QStringList, checks);
    AnsweringDialogs dialogs;

    // One control exists before the first assignment, and each "|" appends another.
    QList<roTextBox *> boxes{new roTextBox};
    for (const QString &assignment : controls) {
        if (assignment == u"|") {
            boxes << new roTextBox;
            continue;
        }
        const QByteArray name = assignment.section(u'=', 0, 0).toLatin1();
        const QString text = assignment.section(u'=', 1);
        const QMetaProperty property = boxes.last()->metaObject()->property(boxes.last()->metaObject()->indexOfProperty(name));
        // Enum properties are written as their number and everything else as text. A name the
        // control lacks makes the write fail, and the row with it.
        const QVariant value = property.isEnumType() ? QVariant(text.toInt()) : QVariant(text);
        QVERIFY2(property.write(boxes.last(), value), qPrintable(assignment));
    }
    // The guard is declared before the page, so the page is destroyed before the controls it shows
    // are deleted.
    const auto cleanup = qScopeGuard([&] { qDeleteAll(boxes); });
    TextModePage page;
    page.setControls(QList<QObject *>(boxes.begin(), boxes.end()));
    page.show();
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));

    for (const QString &s : steps.split(u' ', Qt::SkipEmptyParts)) {
        step(page, s);
        // A failed QVERIFY inside step() returns only from step(), so the script is stopped here
        // instead of running on.
        if (QTest::currentTestFailed())
            return;
    }
    for (const QString &check : checks) {
        const QString what = check.section(u'=', 0, 0);
        const QString expected = check.section(u'=', 1);
        // The message count comes from AnsweringDialogs, not from the page or the controls.
        if (what == u"messages") {
            QCOMPARE(QString::number(dialogs.messages.size()), expected);
            continue;
        }
        const QString actual = checked(page, boxes, what);
        // The message names the check, the value found and the one expected, since one row holds
        // several checks.
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1: %2, expected %3").arg(what, actual, expected)));
    }
}

// A plain QLineEdit has none of the control's properties. Apply must skip them rather than add
// dynamic properties, which QObject::setProperty creates for an unknown name. The control keeps
// its default text.
void TestTextModePage::missingPropertiesAreSkipped()
{
    roTextBox box;
    QLineEdit plainField;
    TextModePage page;
    page.setControls({&box, &plainField});
    DirectPropertyWriter writer;
    page.apply(writer);
    QVERIFY(plainField.dynamicPropertyNames().isEmpty());
    QCOMPARE(box.Text(), QStringLiteral("Text1"));
}

// The shown path is trimmed before it is split, and a backslash folder is kept as written and
// joined to the name with '/'. A cancel leaves the field exactly as it was, spaces included.
void TestTextModePage::phraseFileChosen_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("result");
    QTest::newRow("chosen") << "/daten/phrasen.set" << std::optional<QString>(QStringLiteral("/x/a.set")) << "/daten"
                            << "/daten/phrasen.set" << "/x/a.set";
    QTest::newRow("cancelled") << " /daten/phrasen.set " << std::optional<QString>() << "/daten"
                               << "/daten/phrasen.set" << " /daten/phrasen.set ";
    QTest::newRow("old form's path") << "C:\\Daten\\phrasen.set" << std::optional<QString>(QStringLiteral("/x/b.set"))
                                     << "C:\\Daten" << "C:\\Daten/phrasen.set" << "/x/b.set";
}

void TestTextModePage::phraseFileChosen()
{
    QFETCH(QString, shown);
    QFETCH(std::optional<QString>, answer);
    AnsweringDialogs dialogs;
    dialogs.openFileAnswers = {answer};
    roTextBox box;
    box.setFloskelFile(shown);
    TextModePage page;
    page.setControls({&box});
    page.show();
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // Cleared after setup so that isModified at the end reflects only the dialog's answer:
    // modified when a file was chosen, not when cancelled.
    page.setModified(false);

    // Command2 asks for the phrase file, and afterwards focus is back in the path field.
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    auto *field = page.findChild<QLineEdit *>(QStringLiteral("Eingabe_3"));
    QVERIFY(field->hasFocus());
    QCOMPARE(dialogs.openFileRequests.size(), 1);
    const DialogService::OpenFileRequest request = dialogs.openFileRequests.first();
    QCOMPARE(request.title, QStringLiteral("Floskeldatei auswählen"));
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QCOMPARE(request.initialFolder, folder);
    QCOMPARE(request.initialFile, file);
    QCOMPARE(request.nameFilters, (QStringList{QStringLiteral("Floskeldatei (*.set)"), QStringLiteral("Alle Dateien (*)")}));
    QCOMPARE(request.defaultSuffix, QStringLiteral("set"));
    QFETCH(QString, result);
    QCOMPARE(field->text(), result);
    QCOMPARE(page.isModified(), answer.has_value());
}

// QTEST_MAIN creates the QApplication the page and controls need, and runs the slots in
// declaration order.
QTEST_MAIN(TestTextModePage)
#include "tst_textmodepage.moc"
