// The phrase list window and its entry window, driven by real keys and mouse clicks over
// real phrase files: choosing, adding, changing and deleting phrases, the duplicate
// message, a failed write and an unreadable file, the toolbar's pictures and their
// states, widening to the field; and the phrase menu of a double-click.
#include "kestin/popups/floskelbox.h"
#include "kestin/popups/inputfloskelbox.h"
#include "kestin/popups/phrasemenu.h"
#include "kestin/popups/picturebutton.h"
#include "platform/twips.h"
#include "tests/support/answeringdialogs.h"
#include "tests/support/files.h"
#include "tests/support/modaldialogs.h"
#include "tests/support/tmpfsmount.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

using namespace Kestin;

// Registers ToolbarButton with QMetaType so picturesForEveryState can take it as a data column.
Q_DECLARE_METATYPE(Kestin::ToolbarButton)

namespace {

QListWidget *liste(QWidget *box)
{
    return box->findChild<QListWidget *>(QStringLiteral("Liste"));
}

// Reads the phrases in the list's order, which, as the rows below show, need not be the order of
// the file.
QStringList shownPhrases(QWidget *box)
{
    QStringList phrases;
    for (int i = 0; i < liste(box)->count(); ++i)
        phrases << liste(box)->item(i)->text();
    return phrases;
}

// Gives an empty text when nothing is selected; with several selected, only the first counts.
QString selectedPhrase(QWidget *box)
{
    const QList<QListWidgetItem *> selected = liste(box)->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

QLineEdit *entryOf(QWidget *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("Eingabe"));
}

// Types text into the entry window over what it holds, and confirms it with Enter.
void typeAndConfirm(InputFloskelBox *entry, const QString &text)
{
    // Selects everything first, so the typed text replaces what the entry opened with, such as the
    // phrase being changed.
    entryOf(entry)->selectAll();
    QTest::keyClicks(entryOf(entry), text);
    QTest::keyClick(entryOf(entry), Qt::Key_Return);
}

// A close request from the window manager.
void closeFromTitleBar(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::sendEvent(window, &close);
}

// The picture a button shows, as an image to compare.
QImage pictureOf(const PictureButton *button, PictureState state, qreal ratio = 1.0)
{
    // Draws the button's picture for one state, at the button's size and the given device pixel
    // ratio, apart from what the button currently shows on screen.
    return ToolbarPicture(button->button(), state, button->size(), ratio, *button).toImage();
}

} // namespace

class TestFloskelBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithSelection_data();
    void opensWithSelection();
    void takesOrCancels_data();
    void takesOrCancels();
    void addsPhrase_data();
    void addsPhrase();
    void duplicateIsAskedAgain();
    void changesPhrase_data();
    void changesPhrase();
    void deletesPhrase_data();
    void deletesPhrase();
    void failedWriteKeepsTheChange();
    void unreadableFileIsReportedOnce();
    void toolbarPressLeaveReturnRelease_data();
    void toolbarPressLeaveReturnRelease();
    void toolbarHover();
    void picturesForEveryState_data();
    void picturesForEveryState();
    void widensToTheField();
    void phraseMenu();
    void phraseMenuWithoutPhrases_data();
    void phraseMenuWithoutPhrases();

private:
    // Opens the phrase list of the file (as a field holding fieldText does), runs act in
    // it, and gives its result.
    QString runList(const QString &fieldText, const std::function<void(FloskelBox *)> &act);
    // The phrase file in this test function's temporary folder. m_phraseFile starts as this path
    // but may be pointed elsewhere.
    QString path() const { return m_dir->filePath(QStringLiteral("phrases.set")); }

    // Replaced in each init, and deleting the old QTemporaryDir removes its folder, so every test
    // function starts without a phrase file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AnsweringDialogs> m_dialogs;
    std::unique_ptr<QWidget> m_form;
    // The field the list is opened for. As a child of m_form, it is deleted when cleanup resets
    // the form.
    QLineEdit *m_field = nullptr;
    // The file ShowFloskeln opens; failedWriteKeepsTheChange points it into a small mounted
    // folder.
    QString m_phraseFile;
};

void TestFloskelBox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_phraseFile = path();
    m_dialogs = std::make_unique<AnsweringDialogs>();
    m_form = std::make_unique<QWidget>();
    // Created as a child of the form, so Qt deletes it together with the form.
    m_field = new QLineEdit(m_form.get());
    m_field->setGeometry(10, 10, 120, 22);
    m_form->resize(400, 200);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// m_dir is left to the next init or to the test object's end, when deleting it removes the folder.
void TestFloskelBox::cleanup()
{
    m_form.reset();
    m_dialogs.reset();
}

QString TestFloskelBox::runList(const QString &fieldText, const std::function<void(FloskelBox *)> &act)
{
    bool placed = false;
    // Registered before ShowFloskeln, which returns only after act has closed the list.
    whenShown<FloskelBox>(act);
    // The result is the phrase taken, or an empty text when the list is cancelled.
    const QString result = ShowFloskeln(m_field, m_phraseFile, fieldText, [&placed](QWidget *) { placed = true; });
    // Wrapped in a lambda because QVERIFY returns from its function on failure, and runList must
    // return a QString.
    [&] { QVERIFY(placed); }();
    return result;
}

void TestFloskelBox::opensWithSelection_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("selected");
    // The field's text selects the equal phrase, and the list shows A, b, c whatever the order in
    // the file.
    QTest::newRow("the phrase equal to the field")
        << QByteArray("b\r\nA\r\nc\r\n") << "b" << QStringList{"A", "b", "c"} << "b";
    // B does not select b, so the match respects case, and the first phrase is selected instead.
    QTest::newRow("the first when none is equal")
        << QByteArray("b\r\nA\r\nc\r\n") << "B" << QStringList{"A", "b", "c"} << "A";
    // With an empty file the list is empty and nothing is selected.
    QTest::newRow("none in an empty file") << QByteArray() << "x" << QStringList() << QString();
}

void TestFloskelBox::opensWithSelection()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, fieldText);
    QFETCH(QStringList, shown);
    QFETCH(QString, selected);
    QVERIFY(writeFile(path(), file));
    QStringList shownThere;
    QString selectedThere;
    QList<bool> enabled;
    const QString result = runList(fieldText, [&](FloskelBox *box) {
        shownThere = shownPhrases(box);
        selectedThere = selectedPhrase(box);
        for (const ToolbarButton button : {ToolbarButton::Add, ToolbarButton::Change, ToolbarButton::Delete,
                                           ToolbarButton::Take})
            enabled << box->toolbarButton(button)->isEnabled();
        QTest::keyClick(liste(box), Qt::Key_Escape);
    });
    QCOMPARE(result, QString());
    QCOMPARE(shownThere, shown);
    QCOMPARE(selectedThere, selected);
    const bool any = !selected.isEmpty();
    // Add stays enabled, while change, delete and take need a selected phrase.
    QCOMPARE(enabled, (QList<bool>{true, any, any, any}));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestFloskelBox::takesOrCancels_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");
    QTest::newRow("Enter in the list") << "enter" << "b";
    QTest::newRow("double-click on the phrase") << "double-click" << "b";
    QTest::newRow("the take button") << "take" << "b";
    QTest::newRow("Escape") << "escape" << "";
    QTest::newRow("the close button") << "close" << "";
    QTest::newRow("the cancel button") << "cancel" << "";
    QTest::newRow("the title bar's close box") << "title bar" << "";
}

void TestFloskelBox::takesOrCancels()
{
    QFETCH(QString, how);
    QFETCH(QString, result);
    QVERIFY(writeFile(path(), "a\r\nb\r\nc\r\n"));
    const QString chosen = runList(QStringLiteral("b"), [how](FloskelBox *box) {
        if (how == u"enter") {
            QTest::keyClick(liste(box), Qt::Key_Return);
        } else if (how == u"double-click") {
            QListWidget *list = liste(box);
            // visualItemRect gives the row's rectangle in viewport coordinates, so the clicks go
            // to the viewport, and the double-click takes the second phrase, b.
            const QPoint at = list->visualItemRect(list->item(1)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else if (how == u"take") {
            QTest::mouseClick(box->toolbarButton(ToolbarButton::Take), Qt::LeftButton);
        } else if (how == u"escape") {
            QTest::keyClick(liste(box), Qt::Key_Escape);
        } else if (how == u"close") {
            QTest::mouseClick(box->toolbarButton(ToolbarButton::Close), Qt::LeftButton);
        } else if (how == u"cancel") {
            QTest::mouseClick(box->toolbarButton(ToolbarButton::Cancel), Qt::LeftButton);
        } else {
            closeFromTitleBar(box);
        }
    });
    QCOMPARE(chosen, result);
    // Taking or cancelling leaves the file untouched, byte for byte.
    QCOMPARE(readFile(path()), QByteArray("a\r\nb\r\nc\r\n"));
}

void TestFloskelBox::addsPhrase_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QByteArray>("written");
    // The phrase is sorted in and the file is rewritten with CRLF ends: Hallo comes after b, so
    // the order ignores case, since plain character codes would put every capital before b.
    QTest::newRow("F3") << true << "Hallo" << "Hallo" << QByteArray("A\r\nb\r\nHallo\r\n");
    QTest::newRow("the add button") << false << "c" << "c" << QByteArray("A\r\nb\r\nc\r\n");
    // Trailing blanks are removed and leading ones kept, and the phrase starting with blanks sorts
    // before the letters.
    QTest::newRow("trailing blanks go, leading ones stay")
        << true << "  Text  " << "  Text" << QByteArray("  Text\r\nA\r\nb\r\n");
}

void TestFloskelBox::addsPhrase()
{
    QFETCH(bool, byKey);
    QFETCH(QString, typed);
    QFETCH(QString, phrase);
    QFETCH(QByteArray, written);
    QVERIFY(writeFile(path(), "b\r\nA\r\n"));
    QString title, heading, selected;
    bool okForBlanks = true;
    bool listHasFocus = false;
    const QString result = runList(QString(), [&](FloskelBox *box) {
        whenShown<InputFloskelBox>([&](InputFloskelBox *entry) {
            title = entry->windowTitle();
            heading = entry->findChild<QLabel *>(QStringLiteral("Label1"))->text();
            // Three blanks alone do not enable OK.
            QTest::keyClicks(entryOf(entry), QStringLiteral("   "));
            okForBlanks = entry->findChild<QPushButton *>(QStringLiteral("OK"))->isEnabled();
            // typeAndConfirm selects all first, so the typed text replaces the blanks.
            typeAndConfirm(entry, typed);
        });
        if (byKey)
            QTest::keyClick(liste(box), Qt::Key_F3);
        else
            QTest::mouseClick(box->toolbarButton(ToolbarButton::Add), Qt::LeftButton);
        selected = selectedPhrase(box);
        listHasFocus = box->focusWidget() == liste(box); // the window's focus, once it is active again
        QTest::keyClick(liste(box), Qt::Key_Escape);
    });
    QCOMPARE(result, QString());
    QCOMPARE(title, QStringLiteral("Floskel hinzufügen"));
    QCOMPARE(heading, QStringLiteral("Floskeln"));
    QVERIFY(!okForBlanks);
    QVERIFY(listHasFocus);
    QCOMPARE(selected, phrase);
    QCOMPARE(readFile(path()), written);
}

void TestFloskelBox::duplicateIsAskedAgain()
{
    QVERIFY(writeFile(path(), "Hallo\r\n"));
    QString secondStart;
    runList(QString(), [&](FloskelBox *box) {
        whenShown<InputFloskelBox>([&](InputFloskelBox *entry) {
            // Registered before the first entry is confirmed, because the second entry window
            // opens as a consequence of that confirmation.
            whenShown<InputFloskelBox>([&](InputFloskelBox *again) {
                secondStart = entryOf(again)->text();
                // hallo differs from Hallo only in case and is accepted as a new phrase.
                typeAndConfirm(again, QStringLiteral("hallo"));
            });
            // Hallo already exists, so the duplicate warning is answered, and the entry window
            // opens again holding the text as typed.
            typeAndConfirm(entry, QStringLiteral("Hallo"));
        });
        QTest::keyClick(liste(box), Qt::Key_F3);
        QTest::keyClick(liste(box), Qt::Key_Escape);
    });
    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogService::Message &message = m_dialogs->messages.constFirst();
    QCOMPARE(message.icon, DialogService::Icon::Warning);
    QCOMPARE(message.title, QStringLiteral("Floskeln"));
    QCOMPARE(message.text, QStringLiteral("Doppelter Eintrag...\n\nDer angegebene Floskeltext 'Hallo' existiert bereits."));
    QCOMPARE(secondStart, QStringLiteral("Hallo"));
    // Both spellings are kept, with hallo written first.
    QCOMPARE(readFile(path()), QByteArray("hallo\r\nHallo\r\n"));
}

void TestFloskelBox::changesPhrase_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("typed"); // empty: cancelled
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("selected");
    // The file has LF line ends, so any write shows.
    QTest::newRow("F4, new text sorted in")
        << true << "zu Ende" << QByteArray("a\r\nc\r\nzu Ende\r\n") << "zu Ende";
    // 0 sorts before a, and the changed file is rewritten with CRLF ends.
    QTest::newRow("the change button") << false << "0" << QByteArray("0\r\na\r\nc\r\n") << "0";
    // Typing the phrase's own text writes nothing, so the LF file keeps its bytes.
    QTest::newRow("its own text writes nothing") << true << "b" << QByteArray("a\nb\nc\n") << "b";
    QTest::newRow("cancelled") << true << "" << QByteArray("a\nb\nc\n") << "b";
}

void TestFloskelBox::changesPhrase()
{
    QFETCH(bool, byKey);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    QFETCH(QString, selected);
    QVERIFY(writeFile(path(), "a\nb\nc\n"));
    QString title, start, selectedThere;
    runList(QStringLiteral("b"), [&](FloskelBox *box) {
        whenShown<InputFloskelBox>([&](InputFloskelBox *entry) {
            title = entry->windowTitle();
            start = entryOf(entry)->selectedText();
            if (typed.isEmpty())
                QTest::keyClick(entryOf(entry), Qt::Key_Escape);
            else
                typeAndConfirm(entry, typed);
        });
        if (byKey)
            QTest::keyClick(liste(box), Qt::Key_F4);
        else
            QTest::mouseClick(box->toolbarButton(ToolbarButton::Change), Qt::LeftButton);
        selectedThere = selectedPhrase(box);
        QTest::keyClick(liste(box), Qt::Key_Escape);
    });
    QCOMPARE(title, QStringLiteral("Floskel ändern"));
    QCOMPARE(start, QStringLiteral("b")); // selected, ready to be typed over
    QCOMPARE(selectedThere, selected);
    QCOMPARE(readFile(path()), written);
}

void TestFloskelBox::deletesPhrase_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QByteArray>("written"); // empty: the file is gone
    // Deleting selects the next phrase; when the last one is deleted, the one before it is
    // selected instead.
    QTest::newRow("the first of three") << QByteArray("a\r\nb\r\nc\r\n") << "a" << true << "b"
                                        << QByteArray("b\r\nc\r\n");
    QTest::newRow("the last, by the delete button")
        << QByteArray("a\r\nb\r\nc\r\n") << "c" << false << "b" << QByteArray("a\r\nb\r\n");
    // Deleting the only phrase removes the file instead of leaving an empty one.
    QTest::newRow("the only one deletes the file") << QByteArray("a\r\n") << "a" << true << "" << QByteArray();
}

void TestFloskelBox::deletesPhrase()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, deleted);
    QFETCH(bool, byKey);
    QFETCH(QString, selected);
    QFETCH(QByteArray, written);
    QVERIFY(writeFile(path(), file));
    QString selectedThere;
    bool takeEnabled = false;
    runList(deleted, [&](FloskelBox *box) {
        if (byKey)
            QTest::keyClick(liste(box), Qt::Key_Delete);
        else
            QTest::mouseClick(box->toolbarButton(ToolbarButton::Delete), Qt::LeftButton);
        selectedThere = selectedPhrase(box);
        takeEnabled = box->toolbarButton(ToolbarButton::Take)->isEnabled();
        QTest::keyClick(liste(box), Qt::Key_Escape);
    });
    QCOMPARE(selectedThere, selected);
    // Take follows the selection and is disabled once no phrase is left.
    QCOMPARE(takeEnabled, !selected.isEmpty());
    // The file either exists with the expected bytes or, when written is empty, is gone.
    QCOMPARE(QFile::exists(path()), !written.isEmpty());
    if (!written.isEmpty())
        QCOMPARE(readFile(path()), written);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestFloskelBox::failedWriteKeepsTheChange()
{
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    // A folder of 64 * 1024 bytes is mounted inside the temporary directory, and the test goes on
    // only where the mount succeeded.
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    m_phraseFile = folder + QStringLiteral("/phrases.set");
    // The literal is split after \xDF because a hex escape takes every hex digit that follows it,
    // and e is one.
    const QByteArray before("Gr\xFC\xDF" "e\r\n");
    QVERIFY(writeFile(m_phraseFile, before));
    // Its result is not checked: the filler is there to use up the space, so it may not fit whole.
    writeFile(folder + QStringLiteral("/filler"), QByteArray(64 * 1024, 'f'));
    // A phrase of 8 * 1024 characters, meant to be more than the full disk can take, so the save
    // after adding fails.
    const QString longPhrase(8 * 1024, u'x');
    QStringList shown;
    const QString result = runList(QString(), [&](FloskelBox *box) {
        whenShown<InputFloskelBox>([&](InputFloskelBox *entry) {
            entryOf(entry)->setText(longPhrase); // too long to type key by key
            QTest::keyClick(entryOf(entry), Qt::Key_Return);
        });
        QTest::keyClick(liste(box), Qt::Key_F3);
        shown = shownPhrases(box);
        // Enter takes the selected phrase, which is the new one.
        QTest::keyClick(liste(box), Qt::Key_Return);
    });
    // The list kept the new phrase, selected, and it can be taken.
    QCOMPARE(shown, (QStringList{"Grüße", longPhrase}));
    QCOMPARE(result, longPhrase);
    // The file keeps its old bytes, so the failed save left neither a cut nor an empty file.
    QCOMPARE(readFile(m_phraseFile), before);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogService::Message &message = m_dialogs->messages.constFirst();
    QCOMPARE(message.icon, DialogService::Icon::Critical);
    QCOMPARE(message.title, QStringLiteral("Floskeln"));
    // The message starts with an error number, names the file and says the phrases could not be
    // saved.
    QVERIFY2(message.text.startsWith(QStringLiteral("Fehler 61\n")), qPrintable(message.text));
    QVERIFY2(message.text.contains(m_phraseFile), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("\nbeim Speichern der Floskeln...")), qPrintable(message.text));
}

void TestFloskelBox::unreadableFileIsReportedOnce()
{
    // A folder bearing the phrase file's name makes reading fail.
    QVERIFY(QDir().mkpath(path()));
    bool entryOpened = false;
    QList<bool> enabled;
    runList(QString(), [&](FloskelBox *box) {
        whenShown<InputFloskelBox>([&](InputFloskelBox *entry) {
            entryOpened = true;
            entry->reject();
        });
        QTest::keyClick(liste(box), Qt::Key_F3);
        QTest::mouseClick(box->toolbarButton(ToolbarButton::Add), Qt::LeftButton);
        // Neither F3 nor the add button opens the entry window, and all three editing buttons stay
        // disabled.
        for (const ToolbarButton button : {ToolbarButton::Add, ToolbarButton::Change, ToolbarButton::Delete})
            enabled << box->toolbarButton(button)->isEnabled();
        QTest::keyClick(liste(box), Qt::Key_Escape);
    });
    QVERIFY(!entryOpened);
    QCOMPARE(enabled, (QList<bool>{false, false, false}));
    // The read error is reported in a single message, however many times adding is tried.
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString text = m_dialogs->messages.constFirst().text;
    QVERIFY2(text.contains(path()) && text.contains(QStringLiteral("beim Lesen der Floskeln...")), qPrintable(text));
    // The folder is left in place.
    QVERIFY(QFileInfo(path()).isDir());
}

void TestFloskelBox::toolbarPressLeaveReturnRelease_data()
{
    QTest::addColumn<bool>("releaseInside");
    QTest::newRow("released inside acts") << true;
    QTest::newRow("released outside does nothing") << false;
}

void TestFloskelBox::toolbarPressLeaveReturnRelease()
{
    QFETCH(bool, releaseInside);
    QVERIFY(writeFile(path(), "a\r\nb\r\n"));
    FloskelBox box;
    // The list is opened directly rather than through ShowFloskeln, so the test can drive it step
    // by step; the text a selects a, so Delete acts on it.
    box.InitMain(path(), QStringLiteral("a"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    PictureButton *button = box.toolbarButton(ToolbarButton::Delete);
    const QPoint inside = button->rect().center();
    const QPoint outside(button->width() + 5, inside.y());

    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    // The pressed picture shows only while the pointer is over the button: leaving during the
    // press shows the normal picture, and coming back shows the pressed one again.
    QCOMPARE(button->pictureState(), PictureState::Pressed);
    QTest::mouseMove(button, outside);
    QCOMPARE(button->pictureState(), PictureState::Normal);
    QTest::mouseMove(button, inside);
    QCOMPARE(button->pictureState(), PictureState::Pressed);
    if (!releaseInside)
        QTest::mouseMove(button, outside);
    // The button acts only when released over it. Released outside, a stays in both the list and
    // the file.
    QTest::mouseRelease(button, Qt::LeftButton, {}, releaseInside ? inside : outside);
    QVERIFY(button->pictureState() != PictureState::Pressed);
    QCOMPARE(shownPhrases(&box), releaseInside ? QStringList{"b"} : (QStringList{"a", "b"}));
    QCOMPARE(readFile(path()), releaseInside ? QByteArray("b\r\n") : QByteArray("a\r\nb\r\n"));
}

void TestFloskelBox::toolbarHover()
{
    QVERIFY(writeFile(path(), "a\r\n"));
    FloskelBox box;
    box.InitMain(path(), QString());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    PictureButton *add = box.toolbarButton(ToolbarButton::Add);
    PictureButton *change = box.toolbarButton(ToolbarButton::Change);
    auto moveTo = [&box](QWidget *widget) {
        // The pointer is moved through the window's handle, at the widget's centre mapped into the
        // window, so the window receives the move as it would from the screen.
        QTest::mouseMove(box.windowHandle(), widget->mapTo(&box, widget->rect().center()));
    };

    moveTo(add);
    // QTRY_COMPARE retries until a timeout, since the hover state follows events delivered after
    // the move.
    QTRY_COMPARE(add->pictureState(), PictureState::Hover);
    moveTo(change);
    QTRY_COMPARE(change->pictureState(), PictureState::Hover);
    // Only one button shows hover at a time.
    QCOMPARE(add->pictureState(), PictureState::Normal);
    moveTo(liste(&box));
    QTRY_COMPARE(change->pictureState(), PictureState::Normal);

    // What shows on the screen is the hover picture over the window's background.
    moveTo(add);
    QTRY_COMPARE(add->pictureState(), PictureState::Hover);
    // The expected image is the window colour with the hover picture drawn over it. The QPainter
    // is a temporary, so painting ends with that statement, before the comparison.
    QImage expected(add->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(box.palette().color(QPalette::Window));
    QPainter(&expected).drawImage(0, 0, pictureOf(add, PictureState::Hover));
    QCOMPARE(add->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

void TestFloskelBox::picturesForEveryState_data()
{
    QTest::addColumn<ToolbarButton>("button");
    QTest::newRow("add") << ToolbarButton::Add;
    QTest::newRow("change") << ToolbarButton::Change;
    QTest::newRow("delete") << ToolbarButton::Delete;
    QTest::newRow("close") << ToolbarButton::Close;
    QTest::newRow("take") << ToolbarButton::Take;
    QTest::newRow("cancel") << ToolbarButton::Cancel;
}

void TestFloskelBox::picturesForEveryState()
{
    QFETCH(ToolbarButton, button);
    FloskelBox box;
    const PictureButton *picture = box.toolbarButton(button);
    const QList<PictureState> states{PictureState::Normal, PictureState::Hover, PictureState::Pressed,
                                     PictureState::Disabled};
    // Each pair of the four states is compared once, six comparisons in all, and every pair must
    // differ.
    for (qsizetype i = 0; i < states.size(); ++i)
        for (qsizetype j = i + 1; j < states.size(); ++j)
            QVERIFY2(pictureOf(picture, states[i]) != pictureOf(picture, states[j]),
                     qPrintable(QStringLiteral("states %1 and %2 look alike").arg(i).arg(j)));

    // At twice the pixel density the picture is drawn anew, not enlarged.
    const QImage normal = pictureOf(picture, PictureState::Normal);
    const QImage sharp = pictureOf(picture, PictureState::Normal, 2.0);
    // Twice the ratio gives twice the pixels, and the ratio is stored in the image, so its logical
    // size stays the same.
    QCOMPARE(sharp.size(), normal.size() * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // Comparing with a plain doubling of the normal image shows that the ratio-2 picture is drawn
    // again at the finer grid.
    QVERIFY(sharp.convertToFormat(QImage::Format_ARGB32)
            != normal.scaled(normal.size() * 2).convertToFormat(QImage::Format_ARGB32));
}

void TestFloskelBox::widensToTheField()
{
    FloskelBox box;
    box.InitMain(path(), QString());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The width the window has as designed, before any SetWidth.
    const int designed = box.width();
    const int listWidth = liste(&box)->width();
    // SetWidth takes twips. A width 50 pixels below the designed one leaves the window at its
    // designed width.
    box.SetWidth(pixelsToTwips(designed - 50));
    QCOMPARE(box.width(), designed);
    // A width 100 pixels above is taken, and the list grows by the same 100 pixels.
    box.SetWidth(pixelsToTwips(designed + 100));
    QCOMPARE(box.width(), designed + 100);
    QTRY_COMPARE(liste(&box)->width(), listWidth + 100);
    // The take and cancel buttons stay at the list's right edge.
    const QWidget *cancel = box.toolbarButton(ToolbarButton::Cancel);
    // The cancel button's right edge lines up with the list's, and take sits to its left.
    QCOMPARE(cancel->geometry().right(), liste(&box)->geometry().right());
    QVERIFY(box.toolbarButton(ToolbarButton::Take)->geometry().right() < cancel->geometry().left());
}

void TestFloskelBox::phraseMenu()
{
    // Leading and trailing blanks, an empty line and a line of blanks check which lines become
    // menu entries.
    QVERIFY(writeFile(path(), "  Bitte & Danke  \r\n\r\n   \r\nGr\xFC\xDF" "e\r\n"));
    QMenu menu(m_form.get());
    QVERIFY(LoadPhraseMenu(menu, path(), m_form.get()));
    QStringList captions;
    for (const QAction *action : menu.actions())
        captions << action->text();
    // The & is doubled in the caption, so the menu shows it as a plain character instead of
    // marking a shortcut key; empty and blank lines give no entries.
    QCOMPARE(captions, (QStringList{"Bitte && Danke", "Grüße"}));

    QString chosen;
    // PhraseOfMenuAction gives the phrase as it stands in the file, blanks and single & included,
    // not the caption.
    connect(&menu, &QMenu::triggered, this, [&chosen](QAction *action) { chosen = PhraseOfMenuAction(*action); });
    menu.popup(m_form->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Down moves to the first entry, and Return triggers it.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    QCOMPARE(chosen, QStringLiteral("  Bitte & Danke  "));

    // Loading again replaces what the menu held.
    QVERIFY(writeFile(path(), "eins\r\n"));
    QVERIFY(LoadPhraseMenu(menu, path(), m_form.get()));
    // Only the one new phrase is left.
    QCOMPARE(menu.actions().size(), 1);
}

void TestFloskelBox::phraseMenuWithoutPhrases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("messages");
    QTest::newRow("missing file") << "missing" << 0;
    QTest::newRow("only blank lines") << "blank" << 0;
    QTest::newRow("a folder of that name") << "folder" << 1;
}

void TestFloskelBox::phraseMenuWithoutPhrases()
{
    QFETCH(QString, kind);
    QFETCH(int, messages);
    if (kind == u"blank")
        QVERIFY(writeFile(path(), "  \r\n\r\n"));
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path()));
    QMenu menu;
    // The old entry must go even when loading finds no phrases.
    menu.addAction(QStringLiteral("old"));
    // Loading gives false and leaves the menu empty in all three cases.
    QVERIFY(!LoadPhraseMenu(menu, path(), m_form.get()));
    QVERIFY(menu.isEmpty());
    // Only the folder counts as a read error and gives a message; a missing file and blank lines
    // give none.
    QCOMPARE(m_dialogs->messages.size(), messages);
}

QTEST_MAIN(TestFloskelBox)
#include "tst_floskelbox.moc"
