// Switching the language: which language is current, every window told at once and only
// once (a window with an owner through its owner), and Qt's own texts following it.
#include "partora/windows/currentlanguage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>

namespace {

// A widget that counts the language changes it hears and notes the language current
// at each.
class LanguageProbe : public QWidget
{
public:
    explicit LanguageProbe(QWidget *parent = nullptr, Qt::WindowFlags flags = {})
        : QWidget(parent, flags)
    {
    }

    int heard = 0;
    Language seen = Language::English;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++heard;
            seen = CurrentLanguage();
        }
        QWidget::changeEvent(event);
    }
};

QString labelText(QFileDialog &dialog, const char *name)
{
    auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QString cancelText(QFileDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    return buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QStringLiteral("<no buttons>");
}

} // namespace

class TestCurrentLanguage : public QObject
{
    Q_OBJECT

private slots:
    void englishUntilSwitched();
    void everyWindowHearsAtOnceAndOnce();
    void qtTextsFollowTheLanguage();
};

void TestCurrentLanguage::englishUntilSwitched()
{
    QCOMPARE(CurrentLanguage(), Language::English);
}

void TestCurrentLanguage::everyWindowHearsAtOnceAndOnce()
{
    LanguageProbe shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    LanguageProbe hidden;
    auto *owned = new LanguageProbe(&shown, Qt::Dialog);
    owned->show();
    auto *control = new LanguageProbe(&hidden);
    const QList<LanguageProbe *> probes{&shown, &hidden, owned, control};

    SwitchLanguage(Language::German);
    QCOMPARE(CurrentLanguage(), Language::German);
    for (LanguageProbe *probe : probes) {
        QCOMPARE(probe->heard, 1);
        QCOMPARE(probe->seen, Language::German);
    }
    // Nothing more arrives later, though Qt queues a change when its translations change.
    QTest::qWait(20);
    for (LanguageProbe *probe : probes)
        QCOMPARE(probe->heard, 1);

    SwitchLanguage(Language::English);
    QCOMPARE(CurrentLanguage(), Language::English);
    for (LanguageProbe *probe : probes) {
        QCOMPARE(probe->heard, 2);
        QCOMPARE(probe->seen, Language::English);
    }
}

void TestCurrentLanguage::qtTextsFollowTheLanguage()
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(translations + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translations are not installed (Debian package qt6-translations-l10n)");

    SwitchLanguage(Language::German);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(labelText(dialog, "lookInLabel"), QStringLiteral("Suchen in:"));
    QCOMPARE(cancelText(dialog), QStringLiteral("Abbrechen"));

    // An open dialog switches with the windows.
    SwitchLanguage(Language::English);
    QCOMPARE(labelText(dialog, "lookInLabel"), QStringLiteral("Look in:"));
    QCOMPARE(cancelText(dialog), QStringLiteral("Cancel"));
    SwitchLanguage(Language::German);
    QCOMPARE(labelText(dialog, "lookInLabel"), QStringLiteral("Suchen in:"));
}

QTEST_MAIN(TestCurrentLanguage)
#include "tst_currentlanguage.moc"
