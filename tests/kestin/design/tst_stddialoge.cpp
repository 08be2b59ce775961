// The standard dialogs as the dialog service shows them: what each one is asked to
// show, and what comes back when the user answers or cancels it.
#include "kestin/design/stddialoge.h"
#include "kestin/rules/pathparts.h"
#include "tests/support/answeringdialogs.h"

#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <QWidget>

using namespace Kestin;

namespace {

// Pairs of description and patterns joined by '|', the form ShowOpen and ShowSave take. filterList
// shows the Qt name filters the tests expect from it: "Alle Dateien (*.*)" with pattern *.* comes
// back as "Alle Dateien (*)".
const QString PhraseFilter = QStringLiteral("Floskeldatei (*.set)|*.set|Alle Dateien (*.*)|*.*");

using FileWrapper = QString (*)(QWidget *, const QString &, QString &, const QString &, const QString &,
                                const QString &);

} // namespace

// Each slot builds its own AnsweringDialogs. It records every request the functions under test
// make, and it answers them from the values queued on it, in the order the calls are made.
class TestStdDialoge : public QObject
{
    Q_OBJECT

private slots:
    void pathParts_data();
    void pathParts();
    void openAnsweredAndCancelled();
    void longPathComesBackWhole();
    void saveAnsweredAndCancelled_data();
    void saveAnsweredAndCancelled();
    void filterList_data();
    void filterList();
    void colorAnsweredAndCancelled();
    void colorStartsFromSystemColor();
    void printerAnswered_data();
    void printerAnswered();
    void printerCancelled();
    void printerSetUpInstead();
    void printSetup();

private:
    // The owner passed to each dialog function. colorStartsFromSystemColor reads its Base palette
    // colour as the starting colour for 0x80000005.
    QWidget m_owner;
};

// Each row splits a path at its last separator, and '/' and '\\' count alike.
// "C:\\Daten/neu\\phrasen.set" gives folder "C:\\Daten/neu" and title "phrasen.set". A root slash
// and a bare drive "C:" stay in the folder, and a trailing separator leaves an empty title.
void TestStdDialoge::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    QTest::newRow("path") << "/daten/phrasen.set" << "/daten" << "phrasen.set";
    QTest::newRow("name only") << "phrasen.set" << "" << "phrasen.set";
    QTest::newRow("root") << "/phrasen.set" << "/" << "phrasen.set";
    QTest::newRow("folder only") << "/daten/" << "/daten" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("old separators") << "C:\\Daten\\phrasen.set" << "C:\\Daten" << "phrasen.set";
    QTest::newRow("old drive") << "C:phrasen.set" << "C:" << "phrasen.set";
    QTest::newRow("mixed") << "C:\\Daten/neu\\phrasen.set" << "C:\\Daten/neu" << "phrasen.set";
}

void TestStdDialoge::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, title);
    QCOMPARE(FolderOf(path), folder);
    QCOMPARE(FileTitleOf(path), title);
}

void TestStdDialoge::openAnsweredAndCancelled()
{
    // The first ShowOpen is answered with /x/a.set and the second is cancelled by std::nullopt.
    AnsweringDialogs dialogs;
    dialogs.openFileAnswers = {QStringLiteral("/x/a.set"), std::nullopt};
    QString folder = QStringLiteral("/daten");

    // ShowOpen returns only the file title. It writes the chosen file's folder back into folder
    // with its trailing slash, so /x/a.set gives "a.set" and "/x/".
    QCOMPARE(ShowOpen(&m_owner, QStringLiteral("Floskeldatei auswählen"), folder, QStringLiteral("phrasen.set"),
                      PhraseFilter, QStringLiteral("set")),
             QStringLiteral("a.set"));
    QCOMPARE(folder, QStringLiteral("/x/"));
    QCOMPARE(dialogs.openFileRequests.size(), 1);
    const DialogService::OpenFileRequest &asked = dialogs.openFileRequests.first();
    QCOMPARE(asked.title, QStringLiteral("Floskeldatei auswählen"));
    QCOMPARE(asked.initialFolder, QStringLiteral("/daten"));
    // The proposed name is joined to the folder with a slash to form the initial file: "/daten"
    // and "phrasen.set" give "/daten/phrasen.set".
    QCOMPARE(asked.initialFile, QStringLiteral("/daten/phrasen.set"));
    QCOMPARE(asked.nameFilters, (QStringList{QStringLiteral("Floskeldatei (*.set)"), QStringLiteral("Alle Dateien (*)")}));
    QCOMPARE(asked.defaultSuffix, QStringLiteral("set"));
    QVERIFY(asked.fileMustExist);

    // Cancelling returns an empty string and leaves folder as it was. With no name proposed, the
    // initial file stays empty rather than becoming the folder alone.
    folder = QStringLiteral("/daten");
    QCOMPARE(ShowOpen(&m_owner, QString(), folder, QString(), PhraseFilter, QStringLiteral("set")), QString());
    QCOMPARE(folder, QStringLiteral("/daten"));
    QCOMPARE(dialogs.openFileRequests.last().initialFile, QString()); // no name proposed
}

void TestStdDialoge::longPathComesBackWhole()
{
    AnsweringDialogs dialogs;
    // The folder is 1 + 150 + 1 + 100 + 1 = 253 characters and the name 120 + 4 = 124, so the
    // chosen path is 377 characters. Both parts must come back uncut.
    const QString longFolder = QStringLiteral("/") + QString(150, u'f') + QStringLiteral("/") + QString(100, u'g') + u'/';
    const QString longName = QString(120, u'n') + QStringLiteral(".set");
    dialogs.openFileAnswers = {longFolder + longName};
    QString folder;
    QCOMPARE(ShowOpen(&m_owner, QString(), folder, QString(), PhraseFilter, QString()), longName);
    QCOMPARE(folder, longFolder);
}

void TestStdDialoge::saveAnsweredAndCancelled_data()
{
    // Both wrappers share the FileWrapper signature, so one test body runs against each. They are
    // expected to differ only in whether the save dialog asks before overwriting.
    QTest::addColumn<FileWrapper>("wrapper");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::newRow("ShowSave") << FileWrapper(&ShowSave) << true;
    QTest::newRow("ShowSaveNoPrompt") << FileWrapper(&ShowSaveNoPrompt) << false;
}

void TestStdDialoge::saveAnsweredAndCancelled()
{
    QFETCH(FileWrapper, wrapper);
    QFETCH(bool, confirmOverwrite);
    AnsweringDialogs dialogs;
    dialogs.saveFileAnswers = {QStringLiteral("/ablage/neu.set"), std::nullopt};
    QString folder = QStringLiteral("/daten");

    QCOMPARE(wrapper(&m_owner, QStringLiteral("Speichern"), folder, QStringLiteral("alt.set"), PhraseFilter,
                     QStringLiteral("set")),
             QStringLiteral("neu.set"));
    QCOMPARE(folder, QStringLiteral("/ablage/"));
    QCOMPARE(dialogs.saveFileRequests.size(), 1);
    QCOMPARE(dialogs.saveFileRequests.first().confirmOverwrite, confirmOverwrite);
    QCOMPARE(dialogs.saveFileRequests.first().initialFile, QStringLiteral("/daten/alt.set"));
    QCOMPARE(dialogs.saveFileRequests.first().defaultSuffix, QStringLiteral("set"));
    // The save wrappers record only save requests, never an open request.
    QVERIFY(dialogs.openFileRequests.isEmpty());

    // The cancelled call returns empty and keeps "/ablage/", the folder the first call wrote back,
    // rather than restoring "/daten".
    QCOMPARE(wrapper(&m_owner, QStringLiteral("Speichern"), folder, QString(), PhraseFilter, QString()), QString());
    QCOMPARE(folder, QStringLiteral("/ablage/"));
}

// Each description|patterns pair becomes one name filter. The ';'-separated patterns are listed
// space-separated in parentheses and replace any parenthesised part of the description, so "Texte
// (*.txt)|*.txt;*.asc" gives "Texte (*.txt *.asc)". "*.*" becomes "*", and empty pairs or a
// description without patterns are dropped.
void TestStdDialoge::filterList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::newRow("two pairs") << PhraseFilter
                               << QStringList{QStringLiteral("Floskeldatei (*.set)"), QStringLiteral("Alle Dateien (*)")};
    QTest::newRow("no filter") << QString() << QStringList();
    QTest::newRow("patterns not in description")
        << QStringLiteral("Bilder|*.png;*.bmp") << QStringList{QStringLiteral("Bilder (*.png *.bmp)")};
    QTest::newRow("description differs from patterns")
        << QStringLiteral("Texte (*.txt)|*.txt;*.asc") << QStringList{QStringLiteral("Texte (*.txt *.asc)")};
    QTest::newRow("trailing separators") << QStringLiteral("Texte (*.txt)|*.txt||")
                                         << QStringList{QStringLiteral("Texte (*.txt)")};
    QTest::newRow("description without pattern") << QStringLiteral("Texte (*.txt)|*.txt|Rest")
                                                  << QStringList{QStringLiteral("Texte (*.txt)")};
}

void TestStdDialoge::filterList()
{
    AnsweringDialogs dialogs;
    QString folder;
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    ShowOpen(&m_owner, QString(), folder, QString(), filter, QString());
    QCOMPARE(dialogs.openFileRequests.first().nameFilters, nameFilters);
}

// ShowColor takes and returns colours as 0x00BBGGRR, so the answer red 0x12, green 0x34, blue 0x56
// comes back as 0x563412. Every call offers 16 white custom colours.
void TestStdDialoge::colorAnsweredAndCancelled()
{
    AnsweringDialogs dialogs;
    quint32 color = 0x0000FF; // red as 0x00BBGGRR
    dialogs.colorAnswer = QColor(0x12, 0x34, 0x56);
    QVERIFY(ShowColor(&m_owner, color));
    QCOMPARE(color, 0x563412u);
    QCOMPARE(dialogs.colorRequests.first().initial, QColor(Qt::red));
    QCOMPARE(dialogs.colorRequests.first().customColors, QList<QColor>(16, Qt::white));

    // With no answer queued the dialog counts as cancelled: ShowColor returns false and the number
    // is untouched. The next request still starts from the previous answer.
    dialogs.colorAnswer.reset();
    QVERIFY(!ShowColor(&m_owner, color));
    QCOMPARE(color, 0x563412u);
    QCOMPARE(dialogs.colorRequests.last().initial, QColor(0x12, 0x34, 0x56));
    QCOMPARE(dialogs.colorRequests.last().customColors, QList<QColor>(16, Qt::white)); // not kept between calls
}

// 0x80000005 is not taken as a literal colour. The dialog starts from the owner's Base palette
// colour, and a cancel leaves the number itself unchanged.
void TestStdDialoge::colorStartsFromSystemColor()
{
    AnsweringDialogs dialogs;
    QPalette palette = m_owner.palette();
    palette.setColor(QPalette::Base, QColor(0xAB, 0xCD, 0xEF));
    m_owner.setPalette(palette);
    quint32 color = 0x80000005; // the window background of the desktop scheme
    QVERIFY(!ShowColor(&m_owner, color));
    QCOMPARE(dialogs.colorRequests.first().initial, QColor(0xAB, 0xCD, 0xEF));
    QCOMPARE(color, 0x80000005u);
}

// The columns are: the mode and pages passed in, what the dialog preset and offered, the user's
// choice (-1 keeps the preset) with its pages, and the mode and pages that come back.
void TestStdDialoge::printerAnswered_data()
{
    QTest::addColumn<int>("selectionMode");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("presetRange");
    QTest::addColumn<bool>("selectionOffered");
    QTest::addColumn<bool>("pageRangeOffered");
    QTest::addColumn<int>("userRange");  // -1: as preset
    QTest::addColumn<int>("userFrom");
    QTest::addColumn<int>("userTo");
    QTest::addColumn<int>("resultMode");
    QTest::addColumn<int>("resultFrom");
    QTest::addColumn<int>("resultTo");

    // In these rows a nonzero mode presets Selection and offers it. Any answer other than keeping
    // Selection returns mode 0, so mode 2 with all pages chosen returns 0 with pages 1 to 5. With
    // mode 0, from/to 2..3 inside 1..5 presets PageRange, the full range presets AllPages, and a
    // single page 1..1 offers no page range.
    const int all = QPrinter::AllPages, range = QPrinter::PageRange, selection = QPrinter::Selection;
    QTest::newRow("selection preset and kept") << 1 << 1 << 5 << 1 << 5 << selection << true << true << -1 << 0 << 0
                                               << 1 << 1 << 5;
    QTest::newRow("selection preset, all chosen") << 2 << 1 << 5 << 1 << 5 << selection << true << true << all << 0
                                                  << 0 << 0 << 1 << 5;
    QTest::newRow("narrower range preset and kept") << 0 << 1 << 5 << 2 << 3 << range << false << true << -1 << 0
                                                    << 0 << 0 << 2 << 3;
    QTest::newRow("all preset, range chosen") << 0 << 1 << 5 << 1 << 5 << all << false << true << range << 2 << 4
                                              << 0 << 2 << 4;
    QTest::newRow("one page, no range offered") << 0 << 1 << 1 << 1 << 1 << all << false << false << -1 << 0 << 0
                                                << 0 << 1 << 1;
}

void TestStdDialoge::printerAnswered()
{
    QFETCH(int, selectionMode);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, presetRange);
    QFETCH(bool, selectionOffered);
    QFETCH(bool, pageRangeOffered);
    QFETCH(int, userRange);
    QFETCH(int, userFrom);
    QFETCH(int, userTo);
    QFETCH(int, resultMode);
    QFETCH(int, resultFrom);
    QFETCH(int, resultTo);
    AnsweringDialogs dialogs;
    // What the dialog showed when it opened, before the user chose.
    int shownRange = -1, shownFrom = 0, shownTo = 0, shownCopies = 0;
    // Acts as the user: it records what the printer held when the dialog opened, then applies the
    // row's choice. Pages are set only for PageRange.
    dialogs.choosePages = [&](QPrinter &printer) {
        shownRange = printer.printRange();
        shownFrom = printer.fromPage();
        shownTo = printer.toPage();
        shownCopies = printer.copyCount();
        if (userRange >= 0)
            printer.setPrintRange(QPrinter::PrintRange(userRange));
        if (userRange == QPrinter::PageRange)
            printer.setFromTo(userFrom, userTo);
    };
    std::unique_ptr<QPrinter> printer;
    auto mode = qint16(selectionMode);
    int fromPage = from, toPage = to;
    // ShowPrinter creates the printer and updates mode, fromPage and toPage in place, and the
    // checks below read them.
    QVERIFY(ShowPrinter(&m_owner, printer, mode, lowest, highest, fromPage, toPage));

    QVERIFY(printer);
    QCOMPARE(shownRange, presetRange);
    QCOMPARE(QPair(shownFrom, shownTo), QPair(from, to));
    QCOMPARE(shownCopies, 1);
    const DialogService::PrintChoices offered = dialogs.printChoices.first();
    QCOMPARE(QPair(offered.lowestPage, offered.highestPage), QPair(lowest, highest));
    QCOMPARE(offered.selectionOffered, selectionOffered);
    QCOMPARE(offered.pageRangeOffered, pageRangeOffered);
    QVERIFY(!offered.printToFileOffered);
    QCOMPARE(int(mode), resultMode);
    QCOMPARE(QPair(fromPage, toPage), QPair(resultFrom, resultTo));
    // The print-dialog path requests no page setup.
    QCOMPARE(dialogs.pageSetupRequests, 0);
}

void TestStdDialoge::printerCancelled()
{
    AnsweringDialogs dialogs;
    // Resetting printerAnswer makes the print dialog cancel: no printer is created, and mode and
    // pages keep their values.
    dialogs.printerAnswer.reset();
    std::unique_ptr<QPrinter> printer;
    qint16 mode = 1;
    int from = 2, to = 3;
    QVERIFY(!ShowPrinter(&m_owner, printer, mode, 1, 5, from, to));
    QVERIFY(!printer);
    QCOMPARE(mode, qint16(1));
    QCOMPARE(QPair(from, to), QPair(2, 3));
    QCOMPARE(dialogs.printRequests.size(), 1);
}

void TestStdDialoge::printerSetUpInstead()
{
    AnsweringDialogs dialogs;
    std::unique_ptr<QPrinter> printer;
    // Mode -1 asks for page setup instead of the print dialog. Accepting it creates the printer,
    // sets mode to 0 and widens from/to to lowest..highest, so 2..3 becomes 1..5.
    qint16 mode = -1;
    int from = 2, to = 3;
    QVERIFY(ShowPrinter(&m_owner, printer, mode, 1, 5, from, to));
    QVERIFY(printer);
    QCOMPARE(dialogs.pageSetupRequests, 1);
    QVERIFY(dialogs.printRequests.isEmpty());
    QCOMPARE(mode, qint16(0));
    QCOMPARE(QPair(from, to), QPair(1, 5));

    // A refused page setup returns false, creates no printer and leaves mode at -1.
    dialogs.pageSetupAnswer = false;
    printer.reset();
    mode = -1;
    QVERIFY(!ShowPrinter(&m_owner, printer, mode, 1, 5, from, to));
    QVERIFY(!printer);
    QCOMPARE(mode, qint16(-1));
}

// ShowPrintSetup opens page setup once per call, whatever the answer, and never the print dialog.
void TestStdDialoge::printSetup()
{
    AnsweringDialogs dialogs;
    ShowPrintSetup(&m_owner);
    dialogs.pageSetupAnswer = false;
    ShowPrintSetup(&m_owner);
    QCOMPARE(dialogs.pageSetupRequests, 2);
    QVERIFY(dialogs.printRequests.isEmpty());
}

// QTEST_MAIN creates the QApplication before the test object, which the QWidget member needs, and
// runs the slots in declaration order.
QTEST_MAIN(TestStdDialoge)
#include "tst_stddialoge.moc"
