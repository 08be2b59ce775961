// Any bytes as a settings store file: what the store reads it writes in its own form,
// and that form reads back exactly, giving the same settings and the same text again.
// Values and names of any text survive the round trip.
#include "platform/regdocument.h"
#include "tests/fuzz/fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const RegDocument read = RegDocument::parse(input);
    const qsizetype lines = input.count('\n') + 1;
    for (const int line : read.damagedLines())
        FUZZ_CHECK(line >= 1 && line <= lines);

    const QByteArray written = read.serialize();
    const RegDocument again = RegDocument::parse(written);
    FUZZ_CHECK(!again.isDamaged());
    FUZZ_CHECK(again.serialize() == written);

    // The input as a name and as a text value of the store's own writing.
    const QString key = QStringLiteral("Software\\Quorvin\\Fuzz");
    const QString text = QString::fromUtf8(input);
    RegDocument document = again;
    document.setValue(key, text, text);
    document.setValue(key, text + u'#', qint32(size));
    const RegDocument reread = RegDocument::parse(document.serialize());
    FUZZ_CHECK(!reread.isDamaged());
    FUZZ_CHECK(reread.value(key, text) == UserStore::Value(text));
    FUZZ_CHECK(reread.value(key.toUpper(), text + u'#') == UserStore::Value(qint32(size)));
    return 0;
}
