// The join script reader: the script's lines one after another, each against the one
// form the writer gives it at that place.
#include "partora/split/joinscript.h"

#include "partora/split/codepage850.h"
#include "partora/split/jointexts.h"
#include "partora/split/piecenames.h"
#include "partora/split/rejoinscript.h"
#include "partora/split/windowsnames.h"
#include "platform/binaryfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <variant>

namespace {

const QString CopyCommand = QStringLiteral("copy /b ");
const QString DeleteCommand = QStringLiteral("del ");
// The two ways a copy line can stop the script when the copy fails: at its end, or in
// the line after it.
const QString StopAtLineEnd = QStringLiteral(" || goto :eof");
const QString StopLine = QStringLiteral("if errorlevel 1 goto :eof");
const QString LengthCheckStart = QStringLiteral("for %%F in (");
const QString LengthCheckMiddle = QStringLiteral(") do if not \"%%~zF\"==\"");
const QString LengthCheckEnd = QStringLiteral("\" goto :eof");

// Why a name may not stand in a script as a file of the script's folder; nothing when it may.
std::optional<ScriptProblem> nameProblem(int line, const QString &name)
{
    if (name == u'.' || name == QStringLiteral("..") || name.contains(u'/') || name.contains(u'\\')
        || name.contains(u':'))
        return ScriptProblem{line, ScriptFault::OutsideFolder, name};
    if (UnsafeScriptCharacter(name))
        return ScriptProblem{line, ScriptFault::UnsafeCharacter, name};
    if (EndsInBlankOrDot(name))
        return ScriptProblem{line, ScriptFault::DroppedEnding, name};
    if (IsWindowsDeviceName(name))
        return ScriptProblem{line, ScriptFault::ReservedName, name};
    return std::nullopt;
}

// The script's lines, decoded, after the code page line if there is one.
class ScriptLines
{
public:
    // Splits bytes at CR LF; a line without one, or one the interpreter would cut, is refused.
    static std::variant<ScriptLines, ScriptProblem> read(const QByteArray &bytes)
    {
        ScriptLines lines;
        bool utf8 = false;
        qsizetype start = 0;
        int number = 0;
        while (start < bytes.size()) {
            ++number;
            const qsizetype end = bytes.indexOf("\r\n", start);
            const QByteArray raw = bytes.mid(start, end < 0 ? -1 : end - start);
            if (end < 0 || raw.contains('\n') || raw.contains('\r'))
                return ScriptProblem{number, ScriptFault::NoLineEnd, {}};
            if (raw.size() + 2 > MaxRejoinScriptLine)
                return ScriptProblem{number, ScriptFault::TooLong, {}};
            start = end + 2;
            if (number == 1 && (raw == "@chcp 65001 >nul" || raw == "@chcp 850 >nul")) {
                utf8 = raw == "@chcp 65001 >nul";
                lines.m_first = 2;
                continue;
            }
            QString text;
            if (utf8) {
                text = QString::fromUtf8(raw);
                if (text.toUtf8() != raw)
                    return ScriptProblem{number, ScriptFault::NotUtf8, {}};
            } else {
                text = FromCodePage850(raw);
            }
            lines.m_texts << text;
        }
        return lines;
    }

    bool atEnd() const { return m_next >= m_texts.size(); }
    // The number of the line next() gives, counted from 1 in the file.
    int number() const { return int(m_next) + m_first; }
    const QString &peek() const { return m_texts[m_next]; }
    const QString &next() { return m_texts[m_next++]; }

private:
    QStringList m_texts;
    qsizetype m_next = 0;
    int m_first = 1; // the number of the first line in m_texts
};

// Reads one name as the writer writes it, from text at position; moves position past it.
// Nothing when what stands there is not a name in the writer's own form.
std::optional<QString> takeName(const QString &text, qsizetype &position)
{
    static const QString ending = QStringLiteral("\"&^(),;=+");
    qsizetype end = position;
    if (position < text.size() && text[position] == u'"') {
        end = text.indexOf(u'"', position + 1);
        if (end < 0)
            return std::nullopt;
        ++end;
    } else {
        while (end < text.size() && !text[end].isSpace() && !ending.contains(text[end]))
            ++end;
    }
    const QString written = text.mid(position, end - position);
    if (written.isEmpty())
        return std::nullopt;
    QString name = written.startsWith(u'"') ? written.mid(1, written.size() - 2) : written;
    name.replace(QStringLiteral("%%"), QStringLiteral("%"));
    // The writer's form is one only: quoted exactly when needed, every % doubled.
    if (ScriptNameText(name) != written)
        return std::nullopt;
    position = end;
    return name;
}

class Parser
{
public:
    Parser(ScriptLines lines, JoinScript &script)
        : m_lines(std::move(lines))
        , m_script(script)
    {
    }

    std::optional<ScriptProblem> parse()
    {
        if (auto problem = header())
            return problem;
        if (auto problem = copyLines())
            return problem;
        if (!m_lines.atEnd()) {
            if (auto problem = deleteLines())
                return problem;
        } else if (m_stop != Stop::Never) {
            return ScriptProblem{m_lines.number(), ScriptFault::EndsEarly, {}};
        }
        if (!m_lines.atEnd())
            return ScriptProblem{m_lines.number(), ScriptFault::UnexpectedLine, {}};
        return std::nullopt;
    }

private:
    std::optional<ScriptProblem> header()
    {
        static const QRegularExpression version(QStringLiteral("^REM PARTORA Version:\\S+ Build:\\S+ .*$"));
        const auto isNotice = [](const QString &line) {
            return line == QStringLiteral("REM WICHTIGER HINWEIS: DIESE DATEI NICHT EDITIEREN!!!!!")
                   || line == QStringLiteral("REM IMPORTANT NOTICE: DO NOT EDIT THIS FILE!!!!!");
        };
        const auto isBlankComment = [](const QString &line) { return line == QStringLiteral("REM "); };
        const std::function<bool(const QString &)> expected[] = {
            isBlankComment, [](const QString &line) { return version.match(line).hasMatch(); }, isBlankComment,
            isNotice, isBlankComment};
        for (const auto &matches : expected) {
            if (m_lines.atEnd())
                return ScriptProblem{m_lines.number(), ScriptFault::EndsEarly, {}};
            const int number = m_lines.number();
            if (!matches(m_lines.next()))
                return ScriptProblem{number, ScriptFault::NotHeader, {}};
        }
        return std::nullopt;
    }

    // copy /b P1 + P2 + … TARGET, then lines copy /b TARGET + Pn + … TARGET; each of them
    // stops the script when it fails in the same way (see StopAtLineEnd), or none does.
    std::optional<ScriptProblem> copyLines()
    {
        bool first = true;
        while (!m_lines.atEnd() && m_lines.peek().startsWith(CopyCommand)) {
            const int number = m_lines.number();
            QString line = m_lines.next();
            Stop stop = Stop::Never;
            if (line.endsWith(StopAtLineEnd)) {
                line.chop(StopAtLineEnd.size());
                stop = Stop::AtLineEnd;
            } else if (!m_lines.atEnd() && m_lines.peek() == StopLine) {
                m_lines.next();
                stop = Stop::InNextLine;
            }
            if (!first && stop != m_stop)
                return ScriptProblem{number, ScriptFault::NotCopyLine, {}};
            m_stop = stop;

            QStringList names;
            qsizetype position = CopyCommand.size();
            for (;;) {
                const auto name = takeName(line, position);
                if (!name)
                    return ScriptProblem{number, ScriptFault::NotCopyLine, {}};
                if (auto problem = nameProblem(number, *name))
                    return problem;
                names << *name;
                if (line.mid(position, 3) == QStringLiteral(" + ")) {
                    position += 3;
                    continue;
                }
                if (line.mid(position, 1) != QStringLiteral(" "))
                    return ScriptProblem{number, ScriptFault::NotCopyLine, {}};
                ++position;
                const auto joined = takeName(line, position);
                if (!joined || position != line.size())
                    return ScriptProblem{number, ScriptFault::NotCopyLine, {}};
                if (auto problem = nameProblem(number, *joined))
                    return problem;
                if (first)
                    m_script.joinedName = *joined;
                else if (*joined != m_script.joinedName)
                    return ScriptProblem{number, ScriptFault::OtherJoinedFile, *joined};
                break;
            }
            if (!first) {
                // A continuation appends to the file joined so far.
                if (names.size() < 2 || names.takeFirst() != m_script.joinedName)
                    return ScriptProblem{number, ScriptFault::OtherJoinedFile, names.value(0)};
            }
            for (const QString &piece : std::as_const(names)) {
                if (auto problem = nextPiece(number, piece))
                    return problem;
            }
            first = false;
        }
        if (first) {
            if (m_lines.atEnd())
                return ScriptProblem{m_lines.number(), ScriptFault::EndsEarly, {}};
            return ScriptProblem{m_lines.number(), ScriptFault::NotCopyLine, {}};
        }
        return joinedFileStandsApart();
    }

    // The pieces are the base name with 001, 002, … as the writer numbers them.
    std::optional<ScriptProblem> nextPiece(int number, const QString &piece)
    {
        if (m_script.pieceNames.isEmpty()) {
            if (!piece.endsWith(QStringLiteral(".001")))
                return ScriptProblem{number, ScriptFault::PieceOutOfOrder, piece};
            m_baseName = piece.chopped(3);
        }
        if (piece != PieceName(m_baseName, m_script.pieceNames.size() + 1))
            return ScriptProblem{number, ScriptFault::PieceOutOfOrder, piece};
        m_script.pieceNames << piece;
        return std::nullopt;
    }

    // The joined file must not be one of the files the join reads or deletes: Windows,
    // where the script also runs, ignores case.
    std::optional<ScriptProblem> joinedFileStandsApart() const
    {
        const auto sameName = [this](const QString &name) { return SameNameOnWindows(name, m_script.joinedName); };
        if (std::any_of(m_script.pieceNames.cbegin(), m_script.pieceNames.cend(), sameName)
            || sameName(m_script.scriptName) || sameName(ScriptName(m_baseName)))
            return ScriptProblem{m_lines.number() - 1, ScriptFault::JoinedIsPiece, m_script.joinedName};
        return std::nullopt;
    }

    // for %%F in (TARGET) do if not "%%~zF"=="LENGTH" goto :eof, then del lines naming
    // every piece in order, then del SCRIPT.
    std::optional<ScriptProblem> deleteLines()
    {
        const int lengthLine = m_lines.number();
        if (auto problem = lengthCheck(m_lines.next(), lengthLine))
            return problem;
        m_script.deletesPieces = true;

        qsizetype deleted = 0;
        while (deleted < m_script.pieceNames.size()) {
            if (m_lines.atEnd())
                return ScriptProblem{m_lines.number(), ScriptFault::EndsEarly, {}};
            const int number = m_lines.number();
            const QString &line = m_lines.next();
            if (!line.startsWith(DeleteCommand))
                return ScriptProblem{number, ScriptFault::NotDeleteLine, {}};
            qsizetype position = DeleteCommand.size();
            for (;;) {
                const auto name = takeName(line, position);
                if (!name)
                    return ScriptProblem{number, ScriptFault::NotDeleteLine, {}};
                if (deleted >= m_script.pieceNames.size() || *name != m_script.pieceNames[deleted])
                    return ScriptProblem{number, ScriptFault::DeletesOther, *name};
                ++deleted;
                if (position == line.size())
                    break;
                if (line[position] != u' ')
                    return ScriptProblem{number, ScriptFault::NotDeleteLine, {}};
                ++position;
            }
        }

        if (m_lines.atEnd())
            return ScriptProblem{m_lines.number(), ScriptFault::EndsEarly, {}};
        const int number = m_lines.number();
        const QString &line = m_lines.next();
        qsizetype position = DeleteCommand.size();
        const auto name = line.startsWith(DeleteCommand) ? takeName(line, position) : std::nullopt;
        if (!name || position != line.size())
            return ScriptProblem{number, ScriptFault::NotDeleteLine, {}};
        if (*name != ScriptName(m_baseName))
            return ScriptProblem{number, ScriptFault::DeletesOther, *name};
        m_script.deletesItself = SameNameOnWindows(*name, m_script.scriptName);
        return std::nullopt;
    }

    std::optional<ScriptProblem> lengthCheck(const QString &line, int number)
    {
        if (!line.startsWith(LengthCheckStart) || !line.endsWith(LengthCheckEnd))
            return ScriptProblem{number, ScriptFault::NotLengthCheck, {}};
        qsizetype position = LengthCheckStart.size();
        const auto joined = takeName(line, position);
        if (!joined || *joined != m_script.joinedName || line.mid(position, LengthCheckMiddle.size()) != LengthCheckMiddle)
            return ScriptProblem{number, ScriptFault::NotLengthCheck, {}};
        position += LengthCheckMiddle.size();
        const QString digits = line.mid(position, line.size() - LengthCheckEnd.size() - position);
        static const QRegularExpression length(QStringLiteral("^(0|[1-9][0-9]{0,17})$"));
        if (!length.match(digits).hasMatch())
            return ScriptProblem{number, ScriptFault::NotLengthCheck, {}};
        m_script.joinedLength = digits.toLongLong();
        return std::nullopt;
    }

    ScriptLines m_lines;
    JoinScript &m_script;
    QString m_baseName;
    enum class Stop { Never, AtLineEnd, InNextLine };
    Stop m_stop = Stop::Never;
};

JoinScriptOrError refused(const QString &scriptPath, const ScriptProblem &problem, Language language)
{
    return {std::nullopt, RuntimeError{JoinRefused, JoinScriptRefusal(scriptPath, problem, language)}};
}

} // namespace

QString JoinScript::pathOf(const QString &fileName) const
{
    return folder + u'/' + fileName;
}

JoinScriptOrError ParseJoinScript(const QByteArray &bytes, const QString &scriptPath, Language language)
{
    if (bytes.size() > MaxJoinScriptBytes)
        return refused(scriptPath, {0, ScriptFault::TooLarge, {}}, language);
    auto lines = ScriptLines::read(bytes);
    if (const auto *problem = std::get_if<ScriptProblem>(&lines))
        return refused(scriptPath, *problem, language);

    JoinScript script;
    const QFileInfo info(scriptPath);
    script.folder = info.absolutePath();
    script.scriptName = info.fileName();
    Parser parser(std::get<ScriptLines>(std::move(lines)), script);
    if (auto problem = parser.parse())
        return refused(scriptPath, *problem, language);
    return {std::move(script), std::nullopt};
}

JoinScriptOrError ReadJoinScript(const QString &scriptPath, Language language)
{
    const QFileInfo info(scriptPath);
    if (info.exists() && info.size() > MaxJoinScriptBytes)
        return refused(scriptPath, {0, ScriptFault::TooLarge, {}}, language);
    BinaryFile file;
    if (auto error = file.open(scriptPath, BinaryFile::Mode::Read))
        return {std::nullopt, error};
    QByteArray bytes(info.size(), Qt::Uninitialized);
    if (auto error = file.readExactly(bytes.data(), bytes.size()))
        return {std::nullopt, error};
    return ParseJoinScript(bytes, scriptPath, language);
}
