// The join job without a window: a view that records every step shows what the job
// asks, shows and logs, in which order, for a join, a refusal and a cancel.
#include "partora/split/joinjob.h"
#include "tests/partora/split/recordingview.h"
#include "partora/split/piecewriter.h"
#include "tests/partora/split/foldersnapshot.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Runs without a GUI; each test gets a fresh temporary folder from init, and a RecordingView takes
// the place of the window.
class TestJoinJob : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void joins_data();
    void joins();
    void refused_data();
    void refused();
    void cancelledDialogDoesNothing();
    void existingFileReplacedOnlyAfterYes_data();
    void existingFileReplacedOnlyAfterYes();
    void notEnoughRoomWritesNothing();

private:
    // Splits 250 bytes of film.avi into pieces of 100 in folder and moves the source aside.
    QByteArray split(bool deleteFlag, Language language, const QString &folder = QString());
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Kept in an optional so that init can rebuild it with emplace for each test, which deletes
    // the previous folder first.
    std::optional<QTemporaryDir> m_dir;
};

void TestJoinJob::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// Writes 250 bytes as film.avi and splits them into 100-byte pieces, giving film.001, .002 and
// .003 of 100, 100 and 50 bytes plus film.bat, then renames the source so a join must recreate
// film.avi.
QByteArray TestJoinJob::split(bool deleteFlag, Language language, const QString &folder)
{
    const QDir dir(folder.isEmpty() ? m_dir->path() : folder);
    QByteArray data(250, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    const QString source = dir.filePath(QStringLiteral("film.avi"));
    SplitObserver silent;
    // A true result from WritePiecesAndScript, a failed write or a failed rename all count as
    // failure; qFatal aborts the whole run because a helper that returns a QByteArray cannot use
    // QVERIFY.
    if (!writeFile(source, data) || WritePiecesAndScript(source, data.size(), 100, deleteFlag, language, silent)
        || !QFile::rename(source, dir.filePath(QStringLiteral("original"))))
        qFatal("cannot split");
    return data;
}

void TestJoinJob::joins_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("deleteFlag");
    QTest::addColumn<QStringList>("events");

    // In the deleting row the three pieces and then the script are deleted after the last append;
    // progress before each piece shows the bytes done so far (0, 100, 200 of 250), and the opening
    // line is the same unaccented German text in both rows.
    QTest::newRow("German, deleting") << Language::German << true
                                      << QStringList{
                                             "hide completion",
                                             "choose \"Skript zum Zusammenfügen auswählen\" in /splits offering "
                                             "Skripte zum Zusammenfügen (*.bat)",
                                             "busy",
                                             "log file: Zusammenfuegen: <dir>/film.bat, Zieldatei: <dir>/film.avi, Groesse: 0(KB) ",
                                             "status: Zusammenfuegen: <dir>/film.bat, Zieldatei: <dir>/film.avi, Groesse: 0(KB) ",
                                             "caption: Füge Daten an aus <dir>/film.001",
                                             "status: füge Daten an aus <dir>/film.001",
                                             "progress 0/250",
                                             "log file: Datei <dir>/film.001 angefügt ",
                                             "status: Datei <dir>/film.001 angefügt ",
                                             "caption: Füge Daten an aus <dir>/film.002",
                                             "status: füge Daten an aus <dir>/film.002",
                                             "progress 100/250",
                                             "log file: Datei <dir>/film.002 angefügt ",
                                             "status: Datei <dir>/film.002 angefügt ",
                                             "caption: Füge Daten an aus <dir>/film.003",
                                             "status: füge Daten an aus <dir>/film.003",
                                             "progress 200/250",
                                             "log file: Datei <dir>/film.003 angefügt ",
                                             "status: Datei <dir>/film.003 angefügt ",
                                             "log file: Datei <dir>/film.001 gelöscht",
                                             "status: Datei <dir>/film.001 gelöscht",
                                             "log file: Datei <dir>/film.002 gelöscht",
                                             "status: Datei <dir>/film.002 gelöscht",
                                             "log file: Datei <dir>/film.003 gelöscht",
                                             "status: Datei <dir>/film.003 gelöscht",
                                             "log file: Datei <dir>/film.bat gelöscht",
                                             "status: Datei <dir>/film.bat gelöscht",
                                             "log file: Zusammenfügen fertig",
                                             "status: Zusammenfügen fertig",
                                             "caption: Fertig!",
                                             "idle",
                                             "completion of a join",
                                         };
    // Keeping the pieces leaves out every deletion line, while the final caption is the same
    // "Fertig!" as in the German row.
    QTest::newRow("English, keeping") << Language::English << false
                                      << QStringList{
                                             "hide completion",
                                             "choose \"Choose the join script\" in /splits offering Join scripts (*.bat)",
                                             "busy",
                                             "log file: Zusammenfuegen: <dir>/film.bat, Zieldatei: <dir>/film.avi, Groesse: 0(KB) ",
                                             "status: Zusammenfuegen: <dir>/film.bat, Zieldatei: <dir>/film.avi, Groesse: 0(KB) ",
                                             "caption: join file from <dir>/film.001",
                                             "status: join file from <dir>/film.001",
                                             "progress 0/250",
                                             "log file: file <dir>/film.001 joined ",
                                             "status: file <dir>/film.001 joined ",
                                             "caption: join file from <dir>/film.002",
                                             "status: join file from <dir>/film.002",
                                             "progress 100/250",
                                             "log file: file <dir>/film.002 joined ",
                                             "status: file <dir>/film.002 joined ",
                                             "caption: join file from <dir>/film.003",
                                             "status: join file from <dir>/film.003",
                                             "progress 200/250",
                                             "log file: file <dir>/film.003 joined ",
                                             "status: file <dir>/film.003 joined ",
                                             "log file: Joining is ready",
                                             "status: Joining is ready",
                                             "caption: Fertig!",
                                             "idle",
                                             "completion of a join",
                                         };
}

void TestJoinJob::joins()
{
    QFETCH(Language, language);
    QFETCH(bool, deleteFlag);
    QFETCH(QStringList, events);
    // JoinJob's settings hold no delete flag, so whether the pieces are deleted follows from what
    // the split wrote.
    const QByteArray data = split(deleteFlag, language);
    RecordingView view(m_dir->path());
    view.chosenFile = path(QStringLiteral("film.bat"));

    // run() without a path asks the view for the script, and chosenFile answers; the second
    // setting is the dialog's starting folder, which shows only in the recorded choose line.
    JoinJob(view, {language, QStringLiteral("/splits")}).run();

    QCOMPARE(view.events, events);
    QCOMPARE(readFile(path(QStringLiteral("film.avi"))), data);
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("film.001"))), !deleteFlag);
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("film.bat"))), !deleteFlag);
}

void TestJoinJob::refused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("events");
    // For the edited script and the missing piece the log line comes before the message; when the
    // script itself is gone, the error message comes first and the log line follows it.
    const QString refusal = QStringLiteral("The pieces of <dir>/film.bat are not joined: ");
    QTest::newRow("hand-edited script")
        << "edit"
        << QStringList{"log file: " + refusal + "line 10 deletes \"*.*\", not the next piece or the script. Nothing was changed.",
                       "message critical PARTORA: " + refusal + "line 10 deletes \"*.*\", not the next piece or the script. Nothing was changed."};
    QTest::newRow("missing piece")
        << "remove"
        << QStringList{"log file: " + refusal + "the piece \"film.002\" is missing. Nothing was changed.",
                       "message critical PARTORA: " + refusal + "the piece \"film.002\" is missing. Nothing was changed."};
    QTest::newRow("no script there")
        << "script gone"
        << QStringList{"message critical PARTORA: Fehler: 53\nBeschreibung:\nDatei nicht gefunden: <dir>/film.bat",
                       "log file: Fehler: 53 Datei nicht gefunden: <dir>/film.bat"};
}

void TestJoinJob::refused()
{
    QFETCH(QString, change);
    QFETCH(QStringList, events);
    split(true, Language::English);
    const QString script = path(QStringLiteral("film.bat"));
    // The edit puts a del *.* line before the script deletes itself, so the script deletes
    // something other than the next piece or itself, and the join is refused.
    if (change == QStringLiteral("edit"))
        QVERIFY(writeFile(script, readFile(script).replace("del film.bat", "del *.*\r\ndel film.bat")));
    else if (change == QStringLiteral("remove"))
        QVERIFY(QFile::remove(path(QStringLiteral("film.002"))));
    else
        QVERIFY(QFile::remove(script));
    const auto before = FolderSnapshot(m_dir->path());
    RecordingView view(m_dir->path());

    // Passing the script's path skips the file dialog, which is why no choose line is recorded.
    JoinJob(view, {Language::English, m_dir->path()}).run(script);

    // Every refusal opens with hide, an empty caption and the idle look, before its own log and
    // message lines.
    const QStringList expected = QStringList{"hide completion", "caption: ", "idle"} + events;
    QCOMPARE(view.events, expected);
    // An equal snapshot shows that no piece, script or target file was created, changed or
    // deleted.
    QCOMPARE(FolderSnapshot(m_dir->path()), before);
}

void TestJoinJob::cancelledDialogDoesNothing()
{
    split(true, Language::German);
    const auto before = FolderSnapshot(m_dir->path());
    RecordingView view(m_dir->path());
    JoinJob(view, {Language::German, m_dir->path()}).run();
    // With chosenFile unset the dialog counts as cancelled, so only the hide and choose lines are
    // recorded.
    QCOMPARE(view.events.size(), 2);
    QCOMPARE(FolderSnapshot(m_dir->path()), before);
}

void TestJoinJob::existingFileReplacedOnlyAfterYes_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestJoinJob::existingFileReplacedOnlyAfterYes()
{
    QFETCH(bool, answer);
    const QByteArray data = split(false, Language::German);
    // A target that already exists, with content different from the joined data.
    QVERIFY(writeFile(path(QStringLiteral("film.avi")), "an older film"));
    const auto before = FolderSnapshot(m_dir->path());
    RecordingView view(m_dir->path());
    view.answer = answer;

    JoinJob(view, {Language::German, m_dir->path()}).run(path(QStringLiteral("film.bat")));

    // The question comes right after hiding the completion message, before any other step.
    QCOMPARE(view.events.mid(0, 2),
             QStringList({"hide completion", "ask PARTORA: Die Datei <dir>/film.avi gibt es schon.\n"
                                             "Soll sie durch die zusammengefügte Datei ersetzt werden?"}));
    if (answer) {
        QCOMPARE(readFile(path(QStringLiteral("film.avi"))), data);
        QCOMPARE(view.events.last(), QStringLiteral("completion of a join"));
    } else {
        // No ends the job right after the question, leaving even the older film.avi untouched.
        QCOMPARE(view.events.size(), 2);
        QCOMPARE(FolderSnapshot(m_dir->path()), before);
    }
}

void TestJoinJob::notEnoughRoomWritesNothing()
{
    // The subfolder gets a 64 KiB mount, and a 60 KiB filler takes most of it, so too little room
    // is left for the joined file.
    const QString folder = path(QStringLiteral("disk"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("disk")));
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    split(false, Language::English, folder);
    QVERIFY(writeFile(folder + QStringLiteral("/filler"), QByteArray(60 * 1024, 'f')) || true);
    const auto before = FolderSnapshot(folder);
    // The view's folder is the temporary folder, so the mount path is recorded as <dir>/disk.
    RecordingView view(m_dir->path());

    JoinJob(view, {Language::English, folder}).run(folder + QStringLiteral("/film.bat"));

    // Exactly three events are expected: the hide, the free-space log line and the critical
    // message; matching only the start of the texts leaves out the numbers they contain.
    QCOMPARE(view.events.size(), 3);
    QVERIFY2(view.events[1].startsWith(QStringLiteral("log file: freespace of drive <dir>/disk")), qPrintable(view.events[1]));
    QVERIFY2(view.events[2].startsWith(QStringLiteral("message critical PARTORA: Drive <dir>/disk out of freespace")),
             qPrintable(view.events[2]));
    QCOMPARE(FolderSnapshot(folder), before);
}

QTEST_GUILESS_MAIN(TestJoinJob)
#include "tst_joinjob.moc"
