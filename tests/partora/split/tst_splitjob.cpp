// The split job without a window: a view that records every step shows what the job
// asks, shows and logs, in which order, for a split, each refusal and a cancel.
#include "partora/services/productinfo.h"
#include "partora/split/sizerules.h"
#include "partora/split/splitjob.h"
#include "partora/split/splittexts.h"
#include "tests/partora/split/foldersnapshot.h"
#include "tests/partora/split/recordingview.h"
#include "tests/support/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each test builds a SplitJob on a RecordingView, runs it to its end, then compares the view's
// recorded events and the files left in the folder with what the row expects.
class TestSplitJob : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void splits_data();
    void splits();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
    void anotherFilesPiecesNeedAYes_data();
    void anotherFilesPiecesNeedAYes();

private:
    // Every file a test writes or reads lies in the temporary folder of the current test function.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Every row writes into the temporary folder, and last.avi in that folder takes the last brace
    // member; language, size text and deletePieces come from the row and fill the other members in
    // the order Settings declares them.
    SplitJob::Settings settings(Language language, const QString &sizeText, bool deletePieces = false) const
    {
        return {language, sizeText, deletePieces, m_dir->path(), path(QStringLiteral("last.avi"))};
    }

    // Kept in an optional so init can build a fresh folder before each test function; emplace
    // destroys the previous QTemporaryDir, which removes its folder.
    std::optional<QTemporaryDir> m_dir;
};

void TestSplitJob::init()
{
    // Each test function then starts in an empty folder, so files from one test cannot change what
    // a later one finds or snapshots.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestSplitJob::splits_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("deletePieces");
    // The whole sequence of events the RecordingView records, compared as one list, so an event
    // that moves, goes missing or is added fails the row.
    QTest::addColumn<QStringList>("events");

    // Every row that reaches the file dialog records this same line; it is shared here so the rows
    // below differ only in what follows it.
    const QString choose = QStringLiteral("choose \"Datei zum Spliten auswählen\" in <dir> offering ");
    // 1024000 bytes are 1000 KB; at 512 KB (524288 bytes) a piece, that makes two pieces: film.001
    // with 524288 bytes and film.002 with the remaining 499712. Progress is reported before each
    // piece with the bytes already copied, so it reads 0 and then 524288, each out of 1024000.
    QTest::newRow("German, deleting")
        << Language::German << true
        << QStringList{"hide completion",
                       choose,
                       "busy",
                       "log file: Quelldatei: <dir>/film.avi, Groesse: 1000(KB) ",
                       "status: Quelldatei: <dir>/film.avi, Groesse: 1000(KB) ",
                       "caption: Kopiere Daten nach <dir>/film.001",
                       "status: kopiere Daten nach <dir>/film.001",
                       "progress 0/1024000",
                       "log file: Datei <dir>/film.001 geschrieben ",
                       "status: Datei <dir>/film.001 geschrieben ",
                       "caption: Kopiere Daten nach <dir>/film.002",
                       "status: kopiere Daten nach <dir>/film.002",
                       "progress 524288/1024000",
                       "log file: Datei <dir>/film.002 geschrieben ",
                       "status: Datei <dir>/film.002 geschrieben ",
                       "log file: Dateisplit Fertig",
                       "status: Dateisplit Fertig",
                       "last file <dir>/film.avi",
                       "caption: Fertig!",
                       "idle",
                       "completion of a split"};
    // Same two pieces without deleting; the step texts are English, while the source line and the
    // final "Fertig!" caption match the German row word for word.
    QTest::newRow("English") << Language::English << false
                             << QStringList{"hide completion",
                                            choose,
                                            "busy",
                                            "log file: Quelldatei: <dir>/film.avi, Groesse: 1000(KB) ",
                                            "status: Quelldatei: <dir>/film.avi, Groesse: 1000(KB) ",
                                            "caption: copy file to <dir>/film.001",
                                            "status: copy file to <dir>/film.001",
                                            "progress 0/1024000",
                                            "log file: file <dir>/film.001 written ",
                                            "status: file <dir>/film.001 written ",
                                            "caption: copy file to <dir>/film.002",
                                            "status: copy file to <dir>/film.002",
                                            "progress 524288/1024000",
                                            "log file: file <dir>/film.002 written ",
                                            "status: file <dir>/film.002 written ",
                                            "log file: Spliting is ready",
                                            "status: Spliting is ready",
                                            "last file <dir>/film.avi",
                                            "caption: Fertig!",
                                            "idle",
                                            "completion of a split"};
}

void TestSplitJob::splits()
{
    QFETCH(Language, language);
    QFETCH(bool, deletePieces);
    QFETCH(QStringList, events);
    // A file of exactly 1000 KB, so the size line shows 1000(KB) and the pieces split as worked
    // out in the German row.
    QVERIFY(writeFile(path(QStringLiteral("film.avi")), QByteArray(1024000, 'x')));
    RecordingView view(m_dir->path());
    // The name the view's file dialog hands back to the job.
    view.chosenFile = path(QStringLiteral("film.avi"));

    // run() is called on a temporary job and returns only after the whole split, so the events and
    // files can be checked straight after it.
    SplitJob(view, settings(language, QStringLiteral("512"), deletePieces)).run();

    QCOMPARE(view.events, events);
    // The pieces joined in number order must give back the source byte for byte.
    QCOMPARE(readFile(path(QStringLiteral("film.001"))) + readFile(path(QStringLiteral("film.002"))),
             QByteArray(1024000, 'x'));
    // The join script contains a line that deletes itself exactly when deletePieces was set.
    QCOMPARE(readFile(path(QStringLiteral("film.bat"))).contains("del film.bat"), deletePieces);
}

void TestSplitJob::refusedBeforeWriting_data()
{
    // Each row stops the job before any file is written, at the point named by the row.
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QStringList>("events"); // after hiding the completion message

    const QString choose = QStringLiteral("choose \"Datei zum Spliten auswählen\" in <dir> offering ");
    // A size of 0 is refused before the file dialog opens, so no choose event appears; the size
    // box gets the focus back for a new value.
    QTest::newRow("no size") << "0" << "film.avi" << qint64(1000)
                             << QStringList{"message plain Partorra: " + InvalidSizeMessage(), "focus size box"};
    // With no source name, chosenFile stays unset and the dialog hands back nothing, so the job
    // stops right after it with no message.
    QTest::newRow("dialog cancelled") << "512" << "" << qint64(0) << QStringList{choose};
    // One byte short of a single 512 KB piece; the job refuses with an information message and
    // writes nothing.
    QTest::newRow("smaller than a piece")
        << "512" << "film.avi" << qint64(512 * 1024 - 1)
        << QStringList{choose, "message information PARTORA: " + SourceTooSmallMessage(Language::English)};
    // 107 pieces of 512 KB exceed the piece limit; 517 KB is the smallest size the rules suggest
    // for this length, the same value the piece-limit row of the rules test expects. The log line
    // comes before the message.
    QTest::newRow("too many pieces")
        << "512" << "film.avi" << qint64(107 * 512 * 1024)
        << QStringList{choose, "log file: " + PieceLimitLogLine(),
                       "message critical PARTORA: " + PieceLimitMessage(517), "focus size box"};
    // This refusal comes from the writer, after the job has logged the source and gone busy, so
    // the caption is cleared and the view set idle before the refusal is logged, shown and
    // reported.
    QTest::newRow("name the script cannot hold")
        << "512" << "film|1.avi" << qint64(512 * 1024)
        << QStringList{choose, "busy", "log file: Quelldatei: <dir>/film|1.avi, Groesse: 512(KB) ",
                       "status: Quelldatei: <dir>/film|1.avi, Groesse: 512(KB) ", "caption: ", "idle",
                       "log file: " + UnsafeNameRefusal(QStringLiteral("<dir>/film|1.avi"), QStringLiteral("film|1.avi"), u'|', Language::English),
                       "status: " + UnsafeNameRefusal(QStringLiteral("<dir>/film|1.avi"), QStringLiteral("film|1.avi"), u'|', Language::English).simplified(),
                       "message critical PARTORA: " + UnsafeNameRefusal(QStringLiteral("<dir>/film|1.avi"), QStringLiteral("film|1.avi"), u'|', Language::English)};
}

void TestSplitJob::refusedBeforeWriting()
{
    QFETCH(QString, sizeText);
    QFETCH(QString, sourceName);
    QFETCH(qint64, length);
    QFETCH(QStringList, events);
    RecordingView view(m_dir->path());
    // The dialog-cancelled row writes no file and leaves chosenFile unset.
    if (!sourceName.isEmpty()) {
        QVERIFY(writeFile(path(sourceName), QByteArray(length, 'x')));
        view.chosenFile = path(sourceName);
    }
    // Taken before the run, so the comparison after it shows the refusal wrote, removed and
    // changed nothing.
    const auto before = FolderSnapshot(m_dir->path());

    SplitJob(view, settings(Language::English, sizeText)).run();

    // Every run opens by hiding the previous completion message, so the rows list only what comes
    // after it.
    QCOMPARE(view.events, QStringList{"hide completion"} + events);
    QCOMPARE(FolderSnapshot(m_dir->path()), before);
}

void TestSplitJob::anotherFilesPiecesNeedAYes_data()
{
    // answer is what the view replies when the job asks whether to go on.
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestSplitJob::anotherFilesPiecesNeedAYes()
{
    QFETCH(bool, answer);
    // A piece and a join script from an earlier split of film.mkv, placed where film.avi's pieces
    // and script would go, so the job has to ask before it replaces them.
    QVERIFY(writeFile(path(QStringLiteral("film.001")), "first part of film.mkv"));
    QVERIFY(writeFile(path(QStringLiteral("film.bat")), "copy /b film.001 film.mkv\r\n"));
    // Exactly one 512 KB piece, so a split after a Yes rewrites only film.001 and the script.
    QVERIFY(writeFile(path(QStringLiteral("film.avi")), QByteArray(512 * 1024, 'x')));
    const auto before = FolderSnapshot(m_dir->path());
    RecordingView view(m_dir->path());
    view.chosenFile = path(QStringLiteral("film.avi"));
    view.answer = answer;

    SplitJob(view, settings(Language::English, QStringLiteral("512"))).run();

    // The question must name film.mkv, the file the pieces already there belong to;
    // DotMatchesEverythingOption lets the pattern match across line breaks in the question.
    const qsizetype asked = view.events.indexOf(QRegularExpression(QStringLiteral("^ask PARTORA: .*film\\.mkv.*"), QRegularExpression::DotMatchesEverythingOption));
    // Hide completion always comes first, so the question must sit at a later index; on failure
    // every event is printed.
    QVERIFY2(asked > 0, qPrintable(view.events.join(u'\n')));
    if (answer) {
        QCOMPARE(view.events.last(), QStringLiteral("completion of a split"));
        // After a Yes the earlier piece is replaced by the source's bytes.
        QCOMPARE(readFile(path(QStringLiteral("film.001"))), QByteArray(512 * 1024, 'x'));
    } else {
        // Declined: the window looks idle again and says so, nothing changed.
        const QString declined = QStringLiteral("Not split: the pieces and the script already there stay as they are.");
        // After a No exactly these four events follow the question, with nothing asked or written
        // later.
        QCOMPARE(view.events.mid(asked + 1),
                 QStringList({"caption: ", "idle", "log file: " + declined, "status: " + declined}));
        QCOMPARE(FolderSnapshot(m_dir->path()), before);
    }
}

// The job runs without widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestSplitJob)
#include "tst_splitjob.moc"
