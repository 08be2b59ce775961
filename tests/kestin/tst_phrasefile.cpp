// The phrase file on a real file system: its lines and encodings read and written back,
// the emptied list, whole-file replacement on a full or read-only volume, files that
// cannot be read; and the alphabetical phrase list.
#include "kestin/rules/phrasefile.h"
#include "kestin/rules/phraselist.h"
#include "tests/support/files.h"
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Kestin;

// The declaration lets TextEncoding serve as a QTest data column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(Kestin::TextEncoding)

class TestPhraseFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsLines_data();
    void readsLines();
    void writesBackInItsEncoding_data();
    void writesBackInItsEncoding();
    void missingFileIsEmptyAndNewFileIsUtf8();
    void emptiedListDeletesTheFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
    void listIsAlphabetical_data();
    void listIsAlphabetical();
    void listChanges();
    void entryLosesTrailingBlanksOnly();

private:
    // Every test uses this one file name unless it passes another, so the folder listings below
    // can expect exactly "phrases.set".
    QString path(const QString &name = QStringLiteral("phrases.set")) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPhraseFile::init()
{
    // A new folder for each test keeps the files and permissions of one test from reaching the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPhraseFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<TextEncoding>("encoding");
    // The file's order is kept as it is. Sorting is left to PhraseList, so "b" stays in front of
    // "A".
    QTest::newRow("CR LF, file order kept") << QByteArray("b\r\nA\r\nc\r\n") << QStringList{"b", "A", "c"}
                                            << TextEncoding::Utf8;
    // Empty lines, blank lines and repeated phrases are kept as phrases of their own and are not
    // trimmed or merged.
    QTest::newRow("empty lines and duplicates stay")
        << QByteArray("x\r\n\r\nx\r\n  \r\n") << QStringList{"x", "", "x", "  "} << TextEncoding::Utf8;
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"}
                                                << TextEncoding::Utf8;
    // A lone LF and a lone CR end a line just as CR LF does: "a\nb\rc\r\n" gives three phrases.
    QTest::newRow("LF and lone CR end lines too") << QByteArray("a\nb\rc\r\n") << QStringList{"a", "b", "c"}
                                                  << TextEncoding::Utf8;
    // A file holding only a line end yields one empty phrase, while the empty file below yields
    // none.
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""} << TextEncoding::Utf8;
    QTest::newRow("empty file") << QByteArray() << QStringList() << TextEncoding::Utf8;
    // These bytes are read as Windows-1252, with \x80 giving the euro sign, and the file remembers
    // that encoding for writing.
    QTest::newRow("Windows-1252 umlauts")
        << QByteArray("Gr\xFC\xDF" "e\r\n\xC4rger \x80 5\r\n") << QStringList{"Grüße", "Ärger € 5"}
        << TextEncoding::Windows1252;
    QTest::newRow("UTF-8 umlauts") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\n") << QStringList{"Grüße"}
                                   << TextEncoding::Utf8;
    // The byte-order mark is dropped from the first phrase but remembered, so that writing puts it
    // back.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n")
                                                << QStringList{"Grüße"} << TextEncoding::Utf8WithBom;
}

void TestPhraseFile::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, phrases);
    QFETCH(TextEncoding, encoding);
    QVERIFY(writeFile(path(), bytes));
    PhraseFile file(path());
    QStringList read;
    // read returns no error on success and fills the list it is given.
    QCOMPARE(file.read(read), std::nullopt);
    QCOMPARE(read, phrases);
    QCOMPARE(file.encoding(), encoding);
}

void TestPhraseFile::writesBackInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("Windows-1252 stays Windows-1252")
        << QByteArray("\xC4rger\r\n") << QStringLiteral("Gr\u00FC\u00DFe \u20AC")
        << QByteArray("\xC4rger\r\nGr\xFC\xDF" "e \x80\r\n");
    // Bytes that Windows-1252 leaves unassigned survive reading and writing unchanged, so a file
    // is not altered by merely adding a phrase.
    QTest::newRow("unassigned Windows-1252 bytes come back as they were")
        << QByteArray("a\x81\x8D\x8F\x90\x9D" "b\r\n") << QStringLiteral("c")
        << QByteArray("a\x81\x8D\x8F\x90\x9D" "b\r\nc\r\n");
    // The whole file changes to UTF-8, so the phrase that was already there is written in UTF-8 as
    // well.
    QTest::newRow("a phrase Windows-1252 cannot hold makes it UTF-8")
        << QByteArray("\xC4rger\r\n") << QStringLiteral("\u2713 erledigt")
        << QByteArray("\xC3\x84rger\r\n\xE2\x9C\x93 erledigt\r\n");
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("\xC3\x84rger\r\n") << QStringLiteral("\u00FC")
                                       << QByteArray("\xC3\x84rger\r\n\xC3\xBC\r\n");
    QTest::newRow("the byte-order mark stays") << QByteArray("\xEF\xBB\xBF" "a\r\n") << QStringLiteral("b")
                                               << QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n");
    // However the lines ended before, every line is written with CR LF, including the last one.
    QTest::newRow("empty lines, duplicates and LF lines are written with CR LF")
        << QByteArray("x\n\nx\n") << QStringLiteral("y") << QByteArray("x\r\n\r\nx\r\ny\r\n");
}

void TestPhraseFile::writesBackInItsEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, added);
    QFETCH(QByteArray, after);
    QVERIFY(writeFile(path(), before));
    PhraseFile file(path());
    QStringList phrases;
    QCOMPARE(file.read(phrases), std::nullopt);
    // The list is written back with one phrase appended to the phrases just read.
    QCOMPARE(file.write(phrases << added), std::nullopt);
    QCOMPARE(readFile(path()), after);
    // Only the phrase file is left in the folder, with no temporary or backup file beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"phrases.set"});
}

void TestPhraseFile::missingFileIsEmptyAndNewFileIsUtf8()
{
    PhraseFile file(path());
    // The list starts non-empty to show that reading a missing file clears it rather than
    // appending to it.
    QStringList phrases{"left over"};
    QCOMPARE(file.read(phrases), std::nullopt);
    QVERIFY(phrases.isEmpty());
    // Reading a missing file does not create it.
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(file.write({QStringLiteral("Grüße")}), std::nullopt);
    // A file without an encoding of its own is written as UTF-8 without a byte-order mark.
    QCOMPARE(readFile(path()), QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\n"));
}

void TestPhraseFile::emptiedListDeletesTheFile()
{
    QVERIFY(writeFile(path(), "only\r\n"));
    PhraseFile file(path());
    QStringList phrases;
    QCOMPARE(file.read(phrases), std::nullopt);
    // Writing an empty list deletes the file instead of leaving an empty one.
    QCOMPARE(file.write({}), std::nullopt);
    QVERIFY(!QFile::exists(path()));
    // Emptying a list whose file is already gone is no error.
    QCOMPARE(file.write({}), std::nullopt);
}

void TestPhraseFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("addedLength");
    QTest::addColumn<int>("number");
    // Short and long, since a short write may only fail when it is flushed.
    QTest::newRow("full disk, short phrase") << false << 3 << int(RuntimeError::DiskFull);
    // A phrase of 64 KiB cannot fit on a volume of 64 KiB that already holds data.
    QTest::newRow("full disk, long phrase") << false << 64 * 1024 << int(RuntimeError::DiskFull);
    // On the read-only volume, the error reported is PermissionDenied instead of DiskFull.
    QTest::newRow("read-only volume") << true << 3 << int(RuntimeError::PermissionDenied);
}

void TestPhraseFile::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, readOnly);
    QFETCH(int, addedLength);
    QFETCH(int, number);
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    // A volume of 64 KiB is mounted in the folder. The test is skipped where it cannot be mounted.
    TmpfsMount disk(folder, 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const QString phrasePath = folder + QStringLiteral("/phrases.set");
    const QByteArray before("Gr\xFC\xDF" "e\r\nHallo\r\n");
    QVERIFY(writeFile(phrasePath, before));
    if (readOnly)
        QVERIFY(disk.remountReadOnly());
    else // fill the volume up to its last few bytes
        writeFile(folder + QStringLiteral("/filler"), QByteArray(64 * 1024, 'f'));

    PhraseFile file(phrasePath);
    QStringList phrases;
    QCOMPARE(file.read(phrases), std::nullopt);
    const auto error = file.write(phrases << QString(addedLength, u'x'));
    QVERIFY(error);
    QCOMPARE(error->number, number);
    // The error's description names the file's path.
    QVERIFY2(error->description.contains(phrasePath), qPrintable(error->description));
    // The file keeps its old bytes, so the failed write never replaced it in part.
    QCOMPARE(readFile(phrasePath), before);
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The filler is taken out of the listing, so the check finds any file the failed write left
    // behind.
    left.removeOne(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{"phrases.set"});
}

void TestPhraseFile::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder of that name") << true;
    QTest::newRow("a file without read permission") << false;
}

void TestPhraseFile::unreadableFileIsNeverWrittenOver()
{
    QFETCH(bool, folder);
    if (folder) {
        // A folder at the phrase file's path cannot be read as a file.
        QVERIFY(QDir().mkpath(path()));
    } else {
        if (geteuid() == 0)
            QSKIP("the superuser may read every file, so a file cannot be made unreadable here");
        QVERIFY(writeFile(path(), "secret\r\n"));
        // With write permission only, the owner can still replace the file but cannot read it.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    }
    PhraseFile file(path());
    QStringList phrases;
    const auto error = file.read(phrases);
    QVERIFY(error);
    // A folder gives PathFileAccessError, and a file without read permission gives
    // PermissionDenied.
    QCOMPARE(error->number, folder ? int(RuntimeError::PathFileAccessError) : int(RuntimeError::PermissionDenied));
    QVERIFY(phrases.isEmpty());
    // Once reading has failed, writing returns an error whether the list holds phrases or is
    // empty. The unread file is neither replaced nor deleted.
    QVERIFY(file.write({QStringLiteral("new")}));
    QVERIFY(file.write({}));
    QCOMPARE(QFileInfo(path()).isDir(), folder);
    QVERIFY(QFileInfo::exists(path()));
    if (!folder) {
        // Read permission is given back only to show that the file still holds its old bytes.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFile(path()), QByteArray("secret\r\n"));
    }
}

void TestPhraseFile::listIsAlphabetical_data()
{
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<QStringList>("sorted");
    // Letters are compared regardless of case, so "A" sorts between nothing and "b".
    QTest::newRow("regardless of case") << QStringList{"b", "A", "c"} << QStringList{"A", "b", "c"};
    QTest::newRow("umlauts with their letters")
        << QStringList{"Zorn", "Ärger", "Birne", "Apfel"} << QStringList{"Apfel", "Ärger", "Birne", "Zorn"};
    QTest::newRow("duplicates and empty phrases side by side")
        << QStringList{"x", "", "a", "x"} << QStringList{"", "a", "x", "x"};
    QTest::newRow("same letters, small before capital") << QStringList{"Hallo", "hallo"}
                                                        << QStringList{"hallo", "Hallo"};
}

void TestPhraseFile::listIsAlphabetical()
{
    QFETCH(QStringList, phrases);
    QFETCH(QStringList, sorted);
    PhraseList list;
    list.setPhrases(phrases);
    QCOMPARE(list.phrases(), sorted);
    // Sorting a phrase in gives the same order as sorting the whole list.
    PhraseList oneByOne;
    for (const QString &phrase : phrases)
        oneByOne.insert(phrase);
    QCOMPARE(oneByOne.phrases(), sorted);
}

void TestPhraseFile::listChanges()
{
    PhraseList list;
    list.setPhrases({"c", "a", "b"});
    // duplicateOf returns the index of an exact copy other than the index given, and -1 when there
    // is none. In the sorted list "a", "b", "c", "b" is at 1, and excluding index 1 leaves no
    // copy.
    QCOMPARE(list.duplicateOf(QStringLiteral("b"), -1), 1);
    QCOMPARE(list.duplicateOf(QStringLiteral("b"), 1), -1);
    // Case and a trailing blank both count, so neither "B" nor "b " is a duplicate.
    QCOMPARE(list.duplicateOf(QStringLiteral("B"), -1), -1);
    QCOMPARE(list.duplicateOf(QStringLiteral("b "), -1), -1);

    // Replacing "a" at 0 with "d" re-sorts the list and returns the new index, 2 in "b", "c", "d".
    QCOMPARE(list.replace(0, QStringLiteral("d")), 2);
    QCOMPARE(list.phrases(), (QStringList{"b", "c", "d"}));
    // Removing the first selects the new first, the last the new last, the only one none.
    QCOMPARE(list.remove(0), 0);
    // Removing index 1 from "c", "d" leaves "c", and the index to select becomes 0.
    QCOMPARE(list.remove(1), 0);
    QCOMPARE(list.phrases(), QStringList{"c"});
    QCOMPARE(list.remove(0), -1);
    QVERIFY(list.isEmpty());
}

void TestPhraseFile::entryLosesTrailingBlanksOnly()
{
    // Leading blanks stay and trailing spaces go.
    QCOMPARE(PhraseFromEntry(QStringLiteral("  Text  ")), QStringLiteral("  Text"));
    // An entry made only of spaces gives a null string.
    QCOMPARE(PhraseFromEntry(QStringLiteral("   ")), QString());
    // A trailing tab is not removed, so only spaces count as trailing blanks here.
    QCOMPARE(PhraseFromEntry(QStringLiteral("a\t")), QStringLiteral("a\t"));
}

QTEST_GUILESS_MAIN(TestPhraseFile)
#include "tst_phrasefile.moc"
