// What the writer refuses before it writes anything — pieces or a script that would be
// the source itself, names that could not stand safely in the join script — and how it
// deals with links where its files go: the link goes, its target stays as it was.
#include "partora/services/language.h"
#include "partora/split/piecewriter.h"
#include "partora/split/splitsafety.h"
#include "partora/split/windowsnames.h"
#include "tests/partora/split/foldersnapshot.h"
#include "tests/support/files.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Records each writer callback with the bare file name, so the rows do not depend on the temporary
// folder's path.
class RecordingObserver : public SplitObserver
{
public:
    QStringList events;
    // The qint64 argument is not recorded.
    void pieceStarting(int n, qint64, const QString &name) override
    {
        events << QStringLiteral("start %1 ").arg(n) + FileNameOf(name);
    }
    void pieceReplaced(const QString &name) override { events << QStringLiteral("replaced ") + FileNameOf(name); }
    void pieceWritten(const QString &name) override { events << QStringLiteral("written ") + FileNameOf(name); }
};

// The bytes cycle through i × 7 + 3, wrapping in char, so pieces joined in the wrong order or with
// a shifted boundary no longer match the source.
QByteArray sourceBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + 3);
    return data;
}

} // namespace

// Each test calls the writer directly and checks what it refuses, what it reports and what it
// leaves in the folder.
class TestSplitSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedWithNothingChanged_data();
    void refusedWithNothingChanged();
    void refusalMessages_data();
    void refusalMessages();
    void undecodableNameRefused();
    void windowsDeviceNames_data();
    void windowsDeviceNames();
    void longNamesForWindows_data();
    void longNamesForWindows();
    void linksAreRemovedNotFollowed_data();
    void linksAreRemovedNotFollowed();

private:
    // The folder's path with a separator, as the messages show it.
    QString folder() const { return QDir::toNativeSeparators(m_dir->path()) + QDir::separator(); }

    // Replaced in init, so each test function starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSplitSafety::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSplitSafety::refusedWithNothingChanged_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("hardLink");    // a second name of the source, where a piece goes
    QTest::addColumn<QString>("symbolicLink"); // a link to the source, where a piece goes
    QTest::addColumn<QStringList>("mentioned"); // what the message must name

    // An empty name means no link of that kind is made.
    const QString none;
    QTest::newRow("the script would be the source") << "tool.bat" << none << none << QStringList{"tool.bat"};
    // tool.BAT and its script tool.bat differ only in case, and the message has to name both.
    QTest::newRow("the script differs only in case") << "tool.BAT" << none << none << QStringList{"tool.BAT", "tool.bat"};
    QTest::newRow("the first piece would be the source") << "clip.001" << none << none << QStringList{"clip.001"};
    QTest::newRow("a piece is a second name of the source")
        << "film.avi" << "film.002" << none << QStringList{"film.avi", "film.002"};
    QTest::newRow("a piece is a link to the source")
        << "film.avi" << none << "film.003" << QStringList{"film.avi", "film.003"};
    // The characters „ and “ around "|" are how the message quotes a refused character.
    QTest::newRow("pipe and redirection") << "film.avi|echo:X>f" << none << none << QStringList{"film.avi|echo:X>f", "„|“"};
    QTest::newRow("quote that would end the quoting")
        << "film.avi\" & echo X>f & \"" << none << none << QStringList{"„\"“"};
    // The message shows a line break as ␊ in the name and also gives its code point.
    QTest::newRow("line break") << "film.avi\necho X>f" << none << none << QStringList{"film.avi␊echo X>f", "U+000A"};
    QTest::newRow("carriage return") << "film\r.avi" << none << none << QStringList{"film␍.avi", "U+000D"};
    QTest::newRow("tab") << "film\t.avi" << none << none << QStringList{"U+0009"};
    QTest::newRow("wildcard") << "film*.avi" << none << none << QStringList{"„*“"};
    QTest::newRow("colon") << "c:film.avi" << none << none << QStringList{"„:“"};
    QTest::newRow("backslash, a folder to Windows") << "sub\\film.avi" << none << none << QStringList{"„\\“"};
    // Names that Windows reads as other names, or that the interpreter changes.
    QTest::newRow("trailing blank: the join would be the first piece")
        << "film.001 " << none << none << QStringList{"„film.001 “", "Leerzeichen oder einen Punkt"};
    QTest::newRow("trailing blank: the join would overwrite the running script")
        << "film.bat " << none << none << QStringList{"„film.bat “"};
    QTest::newRow("trailing blank") << "film.avi " << none << none << QStringList{"„film.avi “"};
    QTest::newRow("trailing dot") << "film.avi." << none << none << QStringList{"„film.avi.“"};
    QTest::newRow("only a dot after the stem") << "film." << none << none << QStringList{"„film.“"};
    QTest::newRow("device name with an extension") << "con.avi" << none << none << QStringList{"con.avi", "Gerätename"};
    QTest::newRow("device name with two extensions") << "aux.dat.avi" << none << none << QStringList{"aux.dat.avi"};
    QTest::newRow("device name in capitals, no extension") << "NUL" << none << none << QStringList{"NUL"};
    QTest::newRow("numbered port") << "Com7.txt" << none << none << QStringList{"Com7.txt"};
    QTest::newRow("printer port, no extension") << "lpt1" << none << none << QStringList{"lpt1"};
    // The source name itself is accepted here; the refusal is about the script's name, %OS%.bat.
    QTest::newRow("percent in the script's name")
        << "%OS%.avi" << none << none << QStringList{"%OS%.bat", "„%“"};
}

void TestSplitSafety::refusedWithNothingChanged()
{
    QFETCH(QString, sourceName);
    QFETCH(QString, hardLink);
    QFETCH(QString, symbolicLink);
    QFETCH(QStringList, mentioned);
    const QString source = m_dir->filePath(sourceName);
    // Makes sure the source's folder exists before the source is written into it.
    QVERIFY(QDir().mkpath(QFileInfo(source).path()));
    const QByteArray data = sourceBytes(300);
    QVERIFY(writeFile(source, data));
    // What a split must leave alone: pieces and a script of an earlier split, other files.
    const QString base = PieceBaseName(source);
    for (const QString &earlier : {PieceName(base, 1), PieceName(base, 2), ScriptName(base)}) {
        if (earlier != source && QString::compare(earlier, source, Qt::CaseInsensitive) != 0)
            QVERIFY(writeFile(earlier, "earlier " + earlier.toUtf8()));
    }
    // An unrelated file whose name contains a number like a piece's, which must also stay
    // unchanged.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("report.03.txt")), "report"));
    if (!hardLink.isEmpty()) {
        // film.002 was written as an earlier piece above, so it is removed before it becomes a
        // second name of the source.
        QFile::remove(m_dir->filePath(hardLink));
        QVERIFY(::link(QFile::encodeName(source).constData(), QFile::encodeName(m_dir->filePath(hardLink)).constData()) == 0);
    }
    // film.003 was not written earlier, so the link can be made without removing anything first.
    if (!symbolicLink.isEmpty())
        QVERIFY(QFile::link(source, m_dir->filePath(symbolicLink)));
    const auto before = FolderSnapshot(m_dir->path());

    RecordingObserver observer;
    // 300 bytes at 100 a piece would make three pieces, but the refusal has to come before the
    // first piece starts.
    const auto error = WritePiecesAndScript(source, data.size(), 100, true, Language::German, observer);

    QVERIFY(error);
    QVERIFY(IsSplitRefusal(*error));
    // Every case here is reported as SplitRefused, whatever the reason in the text.
    QCOMPARE(error->number, SplitRefused);
    for (const QString &text : mentioned)
        QVERIFY2(error->description.contains(text), qPrintable(error->description));
    // Each German refusal shares this phrase, which follows the source's path.
    QVERIFY2(error->description.contains(QStringLiteral(" wird nicht zerlegt: ")), qPrintable(error->description));
    // No observer event at all: nothing was started, replaced or written.
    QCOMPARE(observer.events, QStringList());
    QCOMPARE(FolderSnapshot(m_dir->path()), before);
}

void TestSplitSafety::refusalMessages_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<Language>("language");
    // The folder fills %1, with a separator at its end, since messages show the full path.
    QTest::addColumn<QString>("message"); // %1 is the folder

    QTest::newRow("script, German") << "tool.bat" << Language::German
                                    << "Die Datei %1tool.bat wird nicht zerlegt: Das Skript zum Zusammensetzen, "
                                       "tool.bat, wäre dieselbe Datei und würde sie zerstören.";
    QTest::newRow("script, English") << "tool.bat" << Language::English
                                     << "The file %1tool.bat is not split: the join script, tool.bat, would be the "
                                        "same file and destroy it.";
    QTest::newRow("piece, German") << "clip.001" << Language::German
                                   << "Die Datei %1clip.001 wird nicht zerlegt: Das Teilstück clip.001 wäre dieselbe "
                                      "Datei und würde sie zerstören.";
    QTest::newRow("piece, English") << "clip.001" << Language::English
                                    << "The file %1clip.001 is not split: the piece clip.001 would be the same file "
                                       "and destroy it.";
    QTest::newRow("character, German")
        << "film.avi|echo:X>f" << Language::German
        << "Die Datei %1film.avi|echo:X>f wird nicht zerlegt: Der Name film.avi|echo:X>f enthält das Zeichen „|“, "
           "das Windows in Dateinamen nicht erlaubt und das im Skript zum Zusammensetzen nicht sicher stehen kann.";
    QTest::newRow("trailing blank, German")
        << "film.001 " << Language::German
        << "Die Datei %1film.001  wird nicht zerlegt: Der Name „film.001 “ endet auf ein Leerzeichen oder einen "
           "Punkt. Windows lässt beides weg, sodass das Zusammensetzen eine andere Datei schreiben würde.";
    QTest::newRow("device name, English")
        << "con.avi" << Language::English
        << "The file %1con.avi is not split: the name con.avi is a device name on Windows (like CON, PRN, AUX, NUL, "
           "COM1 or LPT1), under which no file can be stored.";
    QTest::newRow("percent in the script's name, German")
        << "%OS%.avi" << Language::German
        << "Die Datei %1%OS%.avi wird nicht zerlegt: Der Name des Skripts zum Zusammensetzen, %OS%.bat, enthält „%“, "
           "das Windows beim Start des Skripts durch den Wert einer Variablen ersetzt, sodass ein anderes Skript "
           "laufen könnte.";
    QTest::newRow("control character, English")
        << "film.avi\necho X>f" << Language::English
        << "The file %1film.avi␊echo X>f is not split: the name film.avi␊echo X>f contains the control character "
           "U+000A, which Windows does not allow in file names and which cannot stand safely in the join script.";
}

void TestSplitSafety::refusalMessages()
{
    QFETCH(QString, sourceName);
    QFETCH(Language, language);
    QFETCH(QString, message);
    const QString source = m_dir->filePath(sourceName);
    QVERIFY(writeFile(source, sourceBytes(20)));
    // The base observer is used, since these rows check only the message.
    SplitObserver silent;
    // 20 bytes at 10 a piece; each row is refused before anything is written.
    const auto error = WritePiecesAndScript(source, 20, 10, false, language, silent);
    QVERIFY(error);
    QCOMPARE(error->description, message.arg(folder()));
}

// A name whose bytes are not valid in the file system's encoding reads with a
// replacement character; a file named with that character is another file, which must
// not be split in its place.
void TestSplitSafety::undecodableNameRefused()
{
    // The raw bytes of the folder's path, so the file name can hold a byte that no QString can
    // produce.
    const QByteArray folder = QFile::encodeName(m_dir->path()) + '/';
    const QByteArray undecodable = folder + "film\xff.avi";
    // Qt cannot name this file to remove it with its folder.
    const auto removeUndecodable = qScopeGuard([&] { ::unlink(undecodable.constData()); });
    QVERIFY(writeFile(QFile::decodeName(folder + "placeholder"), "x"));
    {
        QFile raw;
        // The undecodable file is created through its raw bytes; O_EXCL makes the call fail rather
        // than open a file already there.
        const int descriptor = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(descriptor >= 0);
        // AutoCloseHandle lets raw close the descriptor when it leaves the block.
        QVERIFY(raw.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(raw.write(sourceBytes(300)), 300);
    }
    const QString decoded = QFile::decodeName(undecodable);
    QVERIFY(decoded.contains(QChar::ReplacementCharacter));
    // A second file under the decoded name, which the writer must not take for the first one and
    // split in its place.
    QVERIFY(writeFile(decoded, "another file, named as the first one reads"));
    const auto before = FolderSnapshot(m_dir->path());

    RecordingObserver observer;
    // The split is asked for under the decoded name, which now points at the second file.
    const auto error = WritePiecesAndScript(decoded, 300, 100, true, Language::English, observer);

    QVERIFY(error);
    QCOMPARE(error->number, SplitRefused);
    // The refusal must say that the name cannot be read in the file system's encoding.
    QVERIFY2(error->description.contains(QStringLiteral("not valid in the file system's encoding")),
             qPrintable(error->description));
    QCOMPARE(observer.events, QStringList());
    QCOMPARE(FolderSnapshot(m_dir->path()), before);
}

void TestSplitSafety::windowsDeviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("device");
    // Device names count with any case, with a blank before the extension, with several
    // extensions, with a superscript digit and as conin$ and conout$.
    for (const char *name : {"con", "CON", "Prn.txt", "aux.dat.avi", "nul", "com1.avi", "COM9", "lpt5.x", "con .avi",
                             "conin$", "CONOUT$.txt", "com\u00b9.avi"})
        QTest::newRow(name) << QString::fromUtf8(name) << true;
    // Near misses: longer stems, port numbers 0 and 10, a device name used only as an extension,
    // or with characters before or after it.
    for (const char *name : {"console.avi", "com0.avi", "com10", "lpt", "auxiliary.txt", "film.con", "nul2", "xcon"})
        QTest::newRow(name) << QString::fromUtf8(name) << false;
}

void TestSplitSafety::windowsDeviceNames()
{
    QFETCH(QString, name);
    QFETCH(bool, device);
    QCOMPARE(IsWindowsDeviceName(name), device);
}

void TestSplitSafety::longNamesForWindows_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("pieceCount");
    // Expected is the first name the check finds too long, "" when all fit.
    QTest::addColumn<QString>("longName"); // "" when none is long
    // A name of up to 243 characters fits behind C:\Users\Public\ within 260 with the NUL.
    const QString stem = QString(239, u'x');
    // 251 y and ".avi" make 255 characters, so the source's own name is too long.
    QTest::newRow("a 255-character name") << QString(251, u'y') + QStringLiteral(".avi") << 3
                                          << QString(251, u'y') + QStringLiteral(".avi");
    // 239 x and ".avi" make 243 characters, the longest that fits.
    QTest::newRow("243 characters fit") << stem + QStringLiteral(".avi") << 3 << "";
    QTest::newRow("the pieces and the script are longer than the source")
        << stem + QStringLiteral("x.a") << 3 << stem + QStringLiteral("x.003");
    QTest::newRow("a thousand pieces make the last one longest")
        << stem + QStringLiteral(".avi") << 1000 << stem + QStringLiteral(".1000");
}

void TestSplitSafety::longNamesForWindows()
{
    QFETCH(QString, sourceName);
    QFETCH(int, pieceCount);
    QFETCH(QString, longName);
    const auto found = NameLongForWindows(QStringLiteral("/data/") + sourceName, pieceCount);
    // value_or turns no finding into the empty string the rows use for it.
    QCOMPARE(found.value_or(QString()), longName);
}

void TestSplitSafety::linksAreRemovedNotFollowed_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QStringList>("events");

    // A link at piece 2's name is replaced only when piece 2 starts, between its start and written
    // events.
    const QStringList pieceLinkEvents{"start 1 film.001", "written film.001", "start 2 film.002", "replaced film.002",
                                      "written film.002", "start 3 film.003", "written film.003"};
    // A link at the script's name is replaced before the first piece starts.
    const QStringList scriptLinkEvents = QStringList{"replaced film.bat"} + QStringList{
        "start 1 film.001", "written film.001", "start 2 film.002", "written film.002", "start 3 film.003",
        "written film.003"};
    QTest::newRow("script name links to a file") << "film.bat" << true << scriptLinkEvents;
    QTest::newRow("script name links to nothing yet") << "film.bat" << false << scriptLinkEvents;
    QTest::newRow("piece name links to a file") << "film.002" << true << pieceLinkEvents;
    // Here the link points at a target that does not exist, so following it would create a new
    // file outside the split folder.
    QTest::newRow("piece name links to nothing yet") << "film.002" << false << pieceLinkEvents;
}

void TestSplitSafety::linksAreRemovedNotFollowed()
{
    QFETCH(QString, linkName);
    QFETCH(bool, targetExists);
    QFETCH(QStringList, events);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("split")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = m_dir->filePath(QStringLiteral("elsewhere/target.txt"));
    if (targetExists)
        QVERIFY(writeFile(target, "precious"));
    const auto elsewhere = FolderSnapshot(m_dir->filePath(QStringLiteral("elsewhere")));
    const QString link = m_dir->filePath(QStringLiteral("split/") + linkName);
    // A relative link from split/ up into elsewhere/, made whether or not its target exists.
    QVERIFY(QFile::link(QStringLiteral("../elsewhere/target.txt"), link));
    const QString source = m_dir->filePath(QStringLiteral("split/film.avi"));
    // 250 bytes at 100 a piece give three pieces of 100, 100 and 50 bytes.
    const QByteArray data = sourceBytes(250);
    QVERIFY(writeFile(source, data));

    RecordingObserver observer;
    // No error means the split went through despite the link.
    QCOMPARE(WritePiecesAndScript(source, data.size(), 100, false, Language::German, observer), std::nullopt);

    QCOMPARE(observer.events, events);
    // The link's target was neither written nor created, so the folder it sits in is unchanged.
    QCOMPARE(FolderSnapshot(m_dir->filePath(QStringLiteral("elsewhere"))), elsewhere);
    // The link's name now holds a plain file written by the split.
    QVERIFY(!QFileInfo(link).isSymLink());
    const QString split = m_dir->filePath(QStringLiteral("split/"));
    QCOMPARE(readFile(split + QStringLiteral("film.001")) + readFile(split + QStringLiteral("film.002"))
                 + readFile(split + QStringLiteral("film.003")),
             data);
    // The script ends with a copy /b line that joins the three pieces, in order, back into
    // film.avi, ending in CR LF.
    QVERIFY(readFile(split + QStringLiteral("film.bat")).endsWith("copy /b film.001 + film.002 + film.003 film.avi\r\n"));
}

QTEST_GUILESS_MAIN(TestSplitSafety)
#include "tst_splitsafety.moc"
