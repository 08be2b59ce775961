// Reading, checking and completing dates and times; days of a month; file existence.
#include "kestin/rules/datetimetext.h"
#include "kestin/rules/fileexists.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Kestin;

class TestDateTimeText : public QObject
{
    Q_OBJECT

private slots:
    void normDatum_data();
    void normDatum();
    void normZeit_data();
    void normZeit();
    void daysInMonth_data();
    void daysInMonth();
    void todayText();
    void fileExists();
};

void TestDateTimeText::normDatum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("normal"); // the text afterwards
    // Years 0 to 9 fall into the current century.
    const int century = QDate::currentDate().year() / 100 * 100;
    QTest::newRow("short parts") << "1.5.01" << true << "01.05." + QString::number(century + 1);
    // Here 99 becomes 1999, while 01 in the first row goes into the current century, so two-digit
    // years do not all land in one century.
    QTest::newRow("six digits, 20th century") << "010599" << true << "01.05.1999";
    QTest::newRow("eight digits") << "01052001" << true << "01.05.2001";
    // An impossible day is reported as false, and the text is left exactly as typed.
    QTest::newRow("31 April") << "31.4.2001" << false << "31.4.2001";
    QTest::newRow("29 Feb 2000") << "29.02.2000" << true << "29.02.2000";
    // 1900 is divisible by 100 but not by 400, so under the Gregorian rule it has no 29 February,
    // unlike 2000.
    QTest::newRow("29 Feb 1900") << "29.02.1900" << false << "29.02.1900";
    QTest::newRow("one-digit year") << "1.5.5" << true << "01.05." + QString::number(century + 5);
    // A year above 99 is kept as written, with no padding to four digits.
    QTest::newRow("year above 99 unchanged") << "1.5.150" << true << "01.05.150";
    // A template of blanks and dots counts as valid and is emptied.
    QTest::newRow("empty template") << "  .  .    " << true << "";
    QTest::newRow("day 0") << "0.1.2001" << false << "0.1.2001";
    QTest::newRow("month 13") << "1.13.2001" << false << "1.13.2001";
    QTest::newRow("one dot") << "1.5" << false << "1.5";
    QTest::newRow("too short without dots") << "01059" << false << "01059";
    QTest::newRow("year beyond 16 bits") << "1.5.70000" << false << "1.5.70000";
    QTest::newRow("short date completed without day") << "..2001" << false << "..2001";
    // A year with a minus is no date of the field's calendar: completing it like a short
    // year would give a negative year, and another one each time it is normalised.
    QTest::newRow("negative year without dots") << "5,3 -5155" << false << "5,3 -5155";
    QTest::newRow("negative year") << "05.03.-3155" << false << "05.03.-3155";
    QTest::newRow("small negative year") << "1.1.-1" << false << "1.1.-1";
    // -0 reads as the year 0, so it goes into the current century like any one-digit year.
    QTest::newRow("minus zero is zero") << "1.1.-0" << true << "01.01." + QString::number(century);
    // Unlike the row "5,3 -5155", no blank stands before the minus here, so the text reads as day
    // 5, month 3 and year 5155.
    QTest::newRow("comma and minus as separators") << "5,3-5155" << true << "05.03.5155";
    // 1e2 is read as 100. The year is therefore three digits long and is not completed like a
    // short year.
    QTest::newRow("year 100 keeps three digits") << "1.5.1e2" << true << "01.05.100";
}

void TestDateTimeText::normDatum()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, normal);
    QCOMPARE(NormDatum(text), valid);
    QCOMPARE(text, normal);
    // A normal form is a fixed point: normalising it again changes nothing.
    if (valid && !normal.isEmpty()) {
        QVERIFY(NormDatum(text));
        QCOMPARE(text, normal);
    }
}

void TestDateTimeText::normZeit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("normal");
    // Out-of-range hours and minutes are capped at 23 and 59 rather than refused, and missing
    // seconds become 00.
    QTest::newRow("capped") << "25:70" << true << "23:59:00";
    // Without a colon a time is refused, although a date accepts bare digits.
    QTest::newRow("no colon") << "1234" << false << "1234";
    QTest::newRow("empty is midnight") << "  " << true << "00:00:00";
    QTest::newRow("short parts") << "8:5" << true << "08:05:00";
    QTest::newRow("seconds") << "1:2:3" << true << "01:02:03";
    // A negative hour is raised to 0, and seconds above 59 are lowered to 59.
    QTest::newRow("negative and too many seconds") << "-1:30:99" << true << "00:30:59";
    // A colon after three digits makes the text invalid, even though a large hour before an early
    // colon is only capped.
    QTest::newRow("colon too late") << "123:4" << false << "123:4";
    QTest::newRow("no hours") << ":30" << true << "00:30:00";
    // A value that does not fit in 16 bits is refused, not capped at 59.
    QTest::newRow("minutes beyond 16 bits") << "1:99999" << false << "1:99999";
}

void TestDateTimeText::normZeit()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, normal);
    QCOMPARE(NormZeit(text), valid);
    QCOMPARE(text, normal);
}

void TestDateTimeText::daysInMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("Feb 2000") << 2 << 2000 << 29;
    QTest::newRow("Feb 1900") << 2 << 1900 << 28;
    QTest::newRow("Feb 2024") << 2 << 2024 << 29;
    QTest::newRow("April") << 4 << 2001 << 30;
    QTest::newRow("December") << 12 << 2001 << 31;
    // Small years follow the same leap rule: 4 is divisible by 4.
    QTest::newRow("Feb of year 4") << 2 << 4 << 29;
}

void TestDateTimeText::daysInMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    QCOMPARE(DaysInMonth(month, year), days);
}

void TestDateTimeText::todayText()
{
    const QString today = TodayText();
    // The pattern checks the zero-padded form with a four-digit year, and parsing it back checks
    // that it is today.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$")).match(today).hasMatch());
    QCOMPARE(QDate::fromString(today, QStringLiteral("dd.MM.yyyy")), QDate::currentDate());
}

void TestDateTimeText::fileExists()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("phrases.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(FileExists(file.fileName()));
    // A folder is not counted as an existing file.
    QVERIFY(!FileExists(dir.path()));
    QVERIFY(!FileExists(dir.filePath(QStringLiteral("missing.txt"))));
    // An empty path gives false.
    QVERIFY(!FileExists(QString()));
}

QTEST_GUILESS_MAIN(TestDateTimeText)
#include "tst_datetimetext.moc"
