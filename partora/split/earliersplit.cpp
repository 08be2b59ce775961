#include "partora/split/earliersplit.h"

#include "partora/split/codepage850.h"
#include "partora/split/piecenames.h"
#include "platform/binaryfile.h"

#include <QFileInfo>

namespace {

// A script of this program is a few kilobytes; more is not read.
constexpr qint64 ScriptReadLimit = 1 << 20;

// A file (not a link) stands at path.
bool fileStandsAt(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() && !entry.isSymLink();
}

QString joinedNameOfScriptAt(const QString &scriptPath)
{
    BinaryFile script;
    QByteArray content;
    if (script.open(scriptPath, BinaryFile::Mode::ReadPlainFile) || script.readAtMost(ScriptReadLimit, &content))
        return QString(); // a script that cannot be read joins nothing we know of
    return JoinedNameInScript(content).value_or(QString());
}

// The last word of a command line, where words are separated by blanks outside double
// quotes, without its quotes and with a doubled % made single again.
QString lastWord(const QString &line)
{
    QString word;
    QString last;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u' ' && !quoted) {
            if (!word.isEmpty())
                last = word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        last = word;
    return last.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace

bool EarlierSplit::belongsToAnotherFile(const QString &sourcePath) const
{
    return !names.isEmpty() && joinedName != FileNameOf(sourcePath);
}

EarlierSplit FindEarlierSplit(const QString &sourcePath, qint64 pieceCount)
{
    EarlierSplit found;
    const QString baseName = PieceBaseName(sourcePath);
    for (qint64 n = 1; n <= pieceCount; ++n) {
        const QString piece = PieceName(baseName, n);
        if (fileStandsAt(piece))
            found.names << piece;
    }
    const QString script = ScriptName(baseName);
    if (fileStandsAt(script)) {
        found.names << script;
        found.joinedName = joinedNameOfScriptAt(script);
    }
    return found;
}

std::optional<QString> JoinedNameInScript(const QByteArray &script)
{
    const QByteArrayList lines = script.split('\n');
    const bool utf8 = !lines.isEmpty() && lines.first().trimmed() == "@chcp 65001 >nul";
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith("copy /b "))
            continue;
        const QString text = utf8 ? QString::fromUtf8(line) : FromCodePage850(line);
        const QString name = lastWord(text);
        if (name.isEmpty() || name == u'+')
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}
