// Any bytes as a join script: the reader either refuses them, naming a line that the
// input has, or accepts a join whose every name is a plain file of the script's folder:
// the pieces numbered 001, 002, … in order, none of them the joined file, and the delete
// lines only with the length they check.
#include "partora/split/joinscript.h"
#include "partora/split/piecenames.h"
#include "partora/split/rejoinscript.h"
#include "tests/fuzz/fuzzcheck.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("/fuzz/film.bat");
    const JoinScriptOrError read = ParseJoinScript(input, path, Language::English);
    FUZZ_CHECK(read.script.has_value() != read.error.has_value());
    if (read.error) {
        FUZZ_CHECK(read.error->number == JoinRefused);
        static const QRegularExpression line(QStringLiteral(" are not joined: line (\\d+) "));
        const auto match = line.match(read.error->description);
        if (match.hasMatch())
            FUZZ_CHECK(match.captured(1).toLongLong() <= input.count('\n') + 2);
        return 0;
    }

    const JoinScript &script = *read.script;
    FUZZ_CHECK(script.folder == QStringLiteral("/fuzz"));
    FUZZ_CHECK(!script.pieceNames.isEmpty());
    const QString base = script.pieceNames.first().chopped(3);
    QStringList names = script.pieceNames;
    names << script.joinedName;
    for (qsizetype n = 0; n < script.pieceNames.size(); ++n) {
        FUZZ_CHECK(script.pieceNames[n] == PieceName(base, n + 1));
        FUZZ_CHECK(QString::compare(script.pieceNames[n], script.joinedName, Qt::CaseInsensitive) != 0);
    }
    for (const QString &name : std::as_const(names)) {
        FUZZ_CHECK(!name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral(".."));
        FUZZ_CHECK(!UnsafeScriptCharacter(name));
        FUZZ_CHECK(!name.endsWith(u'.') && !name.endsWith(u' '));
        FUZZ_CHECK(FileNameOf(name) == name);
    }
    FUZZ_CHECK(script.deletesPieces == script.joinedLength.has_value());
    FUZZ_CHECK(!script.deletesItself || script.deletesPieces);
    FUZZ_CHECK(script.joinedLength.value_or(0) >= 0);
    return 0;
}
