// Reading text that may come from Windows: valid UTF-8 as UTF-8, every other byte as the
// Windows-1252 character it stands for, also where both kinds meet in one file.
#include "platform/textdecoding.h"

#include <QTest>

class TestTextDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
};

void TestTextDecoding::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ASCII with CR LF") << QByteArray("a\tb\r\n") << QStringLiteral("a\tb\r\n");
    // Valid sequences of two, three and four bytes decode as UTF-8, up to a character beyond
    // U+FFFF.
    QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80")
                           << QStringLiteral("Größe € \U0001F600");
    // Bytes that form no UTF-8 sequence take their Windows-1252 character, 0x80 to 0x9F included,
    // so 0x80 gives the euro sign and 0x84 a low quote.
    QTest::newRow("Windows-1252") << QByteArray("Gr\xF6\xDF" "e \x80 \x84" "a\x93 \x9F")
                                  << QStringLiteral("Größe € „a“ Ÿ");
    // Five bytes have no character in Windows-1252 and become the control characters with the same
    // number.
    QTest::newRow("unassigned 1252 bytes") << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // The choice is made per sequence, not per file, so the old and new line decode to the same
    // name.
    QTest::newRow("both in one file") << QByteArray("alt: M\xFC" "ller\r\nneu: M\xC3\xBC" "ller\r\n")
                                      << QStringLiteral("alt: Müller\r\nneu: Müller\r\n");
    // An incomplete sequence at the end falls back byte by byte: E2 gives â and 82 gives a low
    // single quote.
    QTest::newRow("sequence cut at the end") << QByteArray("ab\xE2\x82") << QStringLiteral("abâ‚");
    QTest::newRow("lead byte without continuation") << QByteArray("\xC3(") << QStringLiteral("Ã(");
    // Overlong forms, surrogates and code points past U+10FFFF are not valid UTF-8, so each of
    // their bytes is read as Windows-1252; for example ED A0 80 gives í, a no-break space and the
    // euro sign.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
    // The byte array is built with its length of 3, so the NUL is part of the input and must stay
    // in the text.
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

void TestTextDecoding::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeUtf8OrWindows1252(bytes), text);
}

QTEST_APPLESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
