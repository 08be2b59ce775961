// The small shared services: the addresses handed to the desktop for the web page and a
// mail message, the About box's title and support mail, the error report's texts, the string table of both languages, the
// language a stored setting selects, and which help file belongs to a language.
#include "partora/services/abouttexts.h"
#include "partora/services/addresses.h"
#include "partora/services/errortext.h"
#include "partora/services/helpfiles.h"
#include "partora/services/language.h"
#include "partora/services/languagetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs without a QApplication; every check calls plain functions that return text or paths.
class TestServices : public QObject
{
    Q_OBJECT

private slots:
    void webPageAddress_data();
    void webPageAddress();
    void mailMessageAddress_data();
    void mailMessageAddress();
    void aboutBoxTexts();
    void errorTexts();
    void stringTableHasBothLanguages();
    void languageFromSetting();
    void helpFilePath();
    void helpFolder();
};

void TestServices::webPageAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("with prefix") << "http://www.quorvin.de" << "http://www.quorvin.de";
    QTest::newRow("host name") << "www.quorvin.de" << "http://www.quorvin.de";
    QTest::newRow("prefix in capitals") << "HTTP://www.quorvin.de" << "http://HTTP://www.quorvin.de";
}

void TestServices::webPageAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QCOMPARE(WebPageAddress(address), opened);
}

void TestServices::mailMessageAddress_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("opened");
    // With neither subject nor body the address is only mailto: and the recipient; the subject
    // comes before the body, the first part present follows ? and the second follows &.
    QTest::newRow("neither") << "" << "" << "mailto:info@quorvin.de";
    QTest::newRow("body only") << "" << "Hallo Welt" << "mailto:info@quorvin.de?body=Hallo Welt";
    QTest::newRow("subject only") << "Frage" << "" << "mailto:info@quorvin.de?subject=Frage";
    // Nothing is percent-encoded: the &, CR and LF in the body appear raw in the address.
    QTest::newRow("both, nothing encoded") << "Eine Frage" << "a&b\r\nc"
                                           << "mailto:info@quorvin.de?subject=Eine Frage&body=a&b\r\nc";
}

void TestServices::mailMessageAddress()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, opened);
    QCOMPARE(MailMessageAddress(QStringLiteral("info@quorvin.de"), subject, body), opened);
}

void TestServices::aboutBoxTexts()
{
    // The leading spaces of the caption are part of the expected text.
    QCOMPARE(AboutTitleCaption(), QStringLiteral("   PARTORA Vers.: 2.0.1"));
    // Subject and body reach the mail program as they stand, German in both languages.
    QCOMPARE(MailMessageAddress(SupportMailAddress(), SupportMailSubject(), SupportMailBody()),
             QStringLiteral("mailto:support@quorvin.de?subject=PARTORA Version:2.0.1 Build: 1201"
                            "&body=Sehr geehrte Damen und Herren,\r\n\r\n"));
    QCOMPARE(WebPageAddress(MakerWebAddress()), QStringLiteral("http://www.quorvin.de"));
}

void TestServices::errorTexts()
{
    // ErrorMessageText puts the number and the description on separate lines for a message box,
    // while ErrorLogLine keeps both on one line for the log.
    const RuntimeError error{61, QStringLiteral("Datenträger voll: /tmp/film.001")};
    QCOMPARE(ErrorMessageText(error), QStringLiteral("Fehler: 61\nBeschreibung:\nDatenträger voll: /tmp/film.001"));
    QCOMPARE(ErrorLogLine(error), QStringLiteral("Fehler: 61 Datenträger voll: /tmp/film.001"));
}

void TestServices::stringTableHasBothLanguages()
{
    // For each listed offset, StringNumber must give a table number that has an entry in both the
    // German and the English part of the table.
    for (int offset : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 27, 28, 29}) {
        QVERIFY2(StringTableEntry(StringNumber(Language::German, offset)), qPrintable(QString::number(offset)));
        QVERIFY2(StringTableEntry(StringNumber(Language::English, offset)), qPrintable(QString::number(offset)));
    }
    // A table number gives its text directly: 127 and 124 hold German texts, and 229 holds an
    // English one.
    QCOMPARE(*StringTableEntry(127), QStringLiteral("Splitgröße in KB:"));
    QCOMPARE(*StringTableEntry(229), QStringLiteral("kill splitfiles after merging"));
    QCOMPARE(*StringTableEntry(124), QStringLiteral("wählen Sie das Splitingverzeichnis aus"));
    // Number 126 has no entry, so StringTableEntry returns an empty optional rather than an empty
    // string.
    QVERIFY(!StringTableEntry(126));
    QCOMPARE(*LanguageText(Language::German, Text::TargetDriveInfo), QStringLiteral("Ziellaufwerksinfo"));
    QCOMPARE(*LanguageText(Language::English, Text::TargetDriveInfo), QStringLiteral("Targetdrive Info"));
}

void TestServices::languageFromSetting()
{
    QCOMPARE(LanguageFromSetting(1), Language::German);
    // Only 1 selects German; 2 and every other stored value shown give English.
    for (int stored : {0, 2, 3, -1})
        QCOMPARE(LanguageFromSetting(stored), Language::English);
}

void TestServices::helpFilePath()
{
    // The help file's name is chosen by language and placed directly in the folder given.
    QCOMPARE(HelpFilePathIn(QStringLiteral("/opt/partora"), Language::German), QStringLiteral("/opt/partora/HelpFileGer.qch"));
    QCOMPARE(HelpFilePathIn(QStringLiteral("/opt/partora"), Language::English), QStringLiteral("/opt/partora/HelpFileEng.qch"));
}

// An installed program finds its help in share/partora of its prefix; one run from a
// build tree finds it beside itself.
void TestServices::helpFolder()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    // PARTORA_INSTALL_DIR and PARTORA_DATA_DIR are macros joined with "/" into one string literal,
    // giving paths relative to the temporary prefix.
    const QString program = prefix.path() + QStringLiteral("/" PARTORA_INSTALL_DIR);
    QVERIFY(QDir().mkpath(program));
    // With no help file beside the program, the help folder is the data folder under the same
    // prefix.
    QCOMPARE(HelpFolderOf(program), prefix.path() + QStringLiteral("/" PARTORA_DATA_DIR));

    // Once an English help file exists beside the program, that folder wins over the prefix's data
    // folder; an empty file is enough for this.
    QFile beside(HelpFilePathIn(program, Language::English));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.close();
    QCOMPARE(HelpFolderOf(program), program);
}

QTEST_APPLESS_MAIN(TestServices)
#include "tst_services.moc"
