// The rules a split must pass before anything is written: reading the size text, the
// bounds the size box keeps, the piece limit with its suggested size, completion of a
// size to a list entry, and the free-space rule at its boundary and beyond 4 GiB.
#include "partora/services/language.h"
#include "partora/split/freespace.h"
#include "partora/split/sizerules.h"

#include <QTest>

// The size rules checked on their own, without a job or any files on disk.
class TestSplitRules : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void wholeNumber_data();
    void wholeNumber();
    void clamping_data();
    void clamping();
    void pieceLimit_data();
    void pieceLimit();
    void groupedNumber();
    void completion_data();
    void completion();
    void freeSpace_data();
    void freeSpace();
};

void TestSplitRules::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("plain") << "512" << 512.0;
    // Blanks anywhere are dropped before the number is read, so " 1 0 24 " reads as 1024.
    QTest::newRow("blanks anywhere") << " 1 0 24 " << 1024.0;
    QTest::newRow("stops at a letter") << "512abc" << 512.0;
    QTest::newRow("point is the decimal point") << "1.5" << 1.5;
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // A second point ends the number just as a letter does, so "1.2.3" reads as 1.2.
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
}

void TestSplitRules::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(LeadingNumber(text), number);
    // The piece size is the number times 1024 when the number is positive and 0 otherwise: "1.5"
    // gives 1536.0, while "-3", "abc" and "" give 0.
    QCOMPARE(PieceSizeBytesFor(text), number > 0 ? number * 1024 : 0.0);
}

void TestSplitRules::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("errorNumber");
    QTest::newRow("whole") << "3072" << 3072 << 0;
    // 2.5 rounds half to even, so it gives 2 rather than 3.
    QTest::newRow("half to even") << "2.5" << 2 << 0;
    QTest::newRow("not a number") << "12a" << 0 << 13;
    QTest::newRow("empty") << "" << 0 << 13;
    // Past the int range, so the number stays 0 and an error is reported.
    QTest::newRow("too large") << "3000000000" << 0 << 6;
}

void TestSplitRules::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, errorNumber);
    const WholeNumberOrError result = WholeNumberOf(text);
    // A missing error counts as 0, so one column covers both the success rows and the error rows.
    QCOMPARE(result.error ? result.error->number : 0, errorNumber);
    QCOMPARE(result.number, number);
}

void TestSplitRules::clamping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clamped");
    QTest::addColumn<bool>("error");
    // The size box holds 512 to 102400 KB: below that range the text becomes "512" (even 511.9
    // does), above it "102400", and inside it stays unchanged.
    QTest::newRow("0") << "0" << "512" << false;
    QTest::newRow("511.9") << "511.9" << "512" << false;
    QTest::newRow("512") << "512" << "512" << false;
    QTest::newRow("102400") << "102400" << "102400" << false;
    QTest::newRow("102401") << "102401" << "102400" << false;
    // Text that is not a number is left as it is and an error is set.
    QTest::newRow("not a number stays") << "x" << "x" << true;
}

void TestSplitRules::clamping()
{
    QFETCH(QString, text);
    QFETCH(QString, clamped);
    QFETCH(bool, error);
    const ClampedSize result = ClampedSizeText(text);
    QCOMPARE(result.text, clamped);
    QCOMPARE(result.error.has_value(), error);
}

void TestSplitRules::pieceLimit_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("sizeInKB");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("smallestKB");
    // One 512 KB piece in bytes, 524288.
    constexpr qint64 piece = 512 * 1024;
    // The smallest size is the length in KB over 106 pieces, rounded: 106 × 512 KB and a byte
    // gives about 512.00001, so 512.
    QTest::newRow("106 pieces and a byte") << 106 * piece + 1 << 512 << true << qint64(512);
    // 106.5 × 512 KB is 54528 KB; over 106 pieces that is 514.4 KB, so 514, and 106.5 pieces at
    // 512 KB are still accepted.
    QTest::newRow("106.5 pieces") << qint64(106.5 * piece) << 512 << true << qint64(514);
    // 106.6 × 524288 is cut to 55888100 bytes, about 54578.2 KB; over 106 that is 514.9 KB, so
    // 515, and 106.6 pieces are refused.
    QTest::newRow("106.6 pieces") << qint64(106.6 * piece) << 512 << false << qint64(515);
    // 107 × 512 KB needs 516.83 KB, suggested as 517; a suggestion that rounds down can
    // itself be refused.
    QTest::newRow("107 pieces") << 107 * piece << 512 << false << qint64(517);
    // 10907587 bytes need 100.49 KB per piece, suggested as 100, which gives 106.52 pieces.
    QTest::newRow("suggestion rounded down") << qint64(10907587) << 50 << false << qint64(100);
    // 100 KB a piece gives the 106.52 pieces worked out above, which are refused, so following the
    // suggestion alone is not enough.
    QTest::newRow("suggestion refused") << qint64(10907587) << 100 << false << qint64(100);
    // At 101 KB, 10651.9 KB make about 105.5 pieces, which are accepted.
    QTest::newRow("one KB more accepted") << qint64(10907587) << 101 << true << qint64(100);
}

void TestSplitRules::pieceLimit()
{
    QFETCH(qint64, length);
    QFETCH(int, sizeInKB);
    QFETCH(bool, accepted);
    QFETCH(qint64, smallestKB);
    const PieceLimitCheck check = CheckPieceLimit(length, sizeInKB);
    QCOMPARE(check.accepted, accepted);
    QCOMPARE(check.smallestSizeKB, smallestKB);
}

void TestSplitRules::groupedNumber()
{
    // German groups thousands with points and English with commas; numbers under 1000 stay
    // ungrouped.
    QCOMPARE(GroupedNumber(1234567, QLocale(QLocale::German)), QStringLiteral("1.234.567"));
    QCOMPARE(GroupedNumber(515, QLocale(QLocale::German)), QStringLiteral("515"));
    QCOMPARE(GroupedNumber(1000, QLocale(QLocale::English)), QStringLiteral("1,000"));
    // The piece-limit message shows the suggested size grouped in the locale it is given.
    QCOMPARE(PieceLimitMessage(8192, QLocale(QLocale::German)),
             QStringLiteral("Wählen Sie einen größeren Splitwert!\nDer kleinst mögliche Splitwert wäre: 8.192 KB"));
}

void TestSplitRules::completion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    // An exact match is kept as it stands, with nothing selected, even when a longer entry starts
    // with the same digits.
    QTest::newRow("an entry finds itself, not a longer one") << "1024" << 4 << "1024" << 4 << 0;
    QTest::newRow("5120 before 51200") << "5120" << 4 << "5120" << 4 << 0;
    // Completion adds the rest of the entry and selects only the added characters: "10" becomes
    // "1024", with 2 characters selected from position 2.
    QTest::newRow("a start") << "10" << 2 << "1024" << 2 << 2;
    // The selection starts at the caret and runs to the end of the entry: "2048" with the caret at
    // 1 selects 3 characters.
    QTest::newRow("caret inside") << "204" << 1 << "2048" << 1 << 3;
    // A text that no entry starts with gives no completion.
    QTest::newRow("no entry") << "9" << 1 << QString() << 0 << 0;
}

void TestSplitRules::completion()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, completed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    const auto completion = CompleteSize(text, caret, SizePresets());
    // An empty expected text stands for no completion at all.
    QCOMPARE(completion.has_value(), !completed.isEmpty());
    if (!completion)
        return;
    QCOMPARE(completion->text, completed);
    QCOMPARE(completion->selectionStart, selectionStart);
    QCOMPARE(completion->selectionLength, selectionLength);
}

void TestSplitRules::freeSpace_data()
{
    QTest::addColumn<qint64>("availableBytes");
    QTest::addColumn<qint64>("sourceLength");
    QTest::addColumn<bool>("enough");
    constexpr qint64 GiB = 1024LL * 1024 * 1024;
    // The check compares whole KB, and a file needs strictly more free KB than it has: 2048 free
    // KB for a 2048 KB file are not enough.
    QTest::newRow("as many KB free as the file has") << qint64(2048 * 1024) << qint64(2048 * 1024) << false;
    QTest::newRow("one KB more") << qint64(2049 * 1024) << qint64(2048 * 1024) << true;
    // 2048 × 1024 + 500 bytes are still 2048 whole KB, so this is refused like the row above.
    QTest::newRow("half a KB more is the same KB") << qint64(2048 * 1024 + 500) << qint64(2048 * 1024) << false;
    // More than 2^32 free bytes must still count as enough.
    QTest::newRow("beyond 4 GiB free") << 5 * GiB << qint64(2048 * 1024) << true;
    // No free space reported refuses even a one-byte file.
    QTest::newRow("nothing known of the volume") << qint64(0) << qint64(1) << false;
}

void TestSplitRules::freeSpace()
{
    QFETCH(qint64, availableBytes);
    QFETCH(qint64, sourceLength);
    QFETCH(bool, enough);
    const FreeSpaceCheck check =
        CheckFreeSpaceFor(QStringLiteral("/data"), 6LL << 30, availableBytes, QStringLiteral("/x/film.avi"),
                          sourceLength, Language::English);
    QCOMPARE(check.enough, enough);
    // A message is given exactly when the space is not enough.
    QCOMPARE(check.message.isEmpty(), enough);
    if (!enough)
        QVERIFY(check.message.contains(QStringLiteral("\nSize of /data 6144 MB\n")));
}

// These checks need no application object at all.
QTEST_APPLESS_MAIN(TestSplitRules)
#include "tst_splitrules.moc"
