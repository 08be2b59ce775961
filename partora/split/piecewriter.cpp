#include "partora/split/piecewriter.h"

#include "partora/split/rejoinscript.h"

#include <QDir>

void SplitObserver::pieceStarting(int, qint64, const QString &) {}
void SplitObserver::pieceReplaced(const QString &) {}
void SplitObserver::pieceWritten(const QString &) {}

namespace {

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/';
#else
    return c == QDir::separator();
#endif
}

QString PieceName(const QString &baseName, int pieceNumber)
{
    return baseName + QString::number(pieceNumber).rightJustified(3, u'0');
}

} // namespace

QString PieceBaseName(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? path + u'.' : path.left(dot + 1);
}

QString FileNameOf(const QString &path)
{
    qsizetype start = path.size();
    while (start > 0 && !isSeparator(path[start - 1]))
        --start;
    return path.mid(start);
}

std::optional<RuntimeError> WritePiecesAndScript(const QString &sourcePath, qint64 sourceLength,
                                                 qint64 pieceSize, qint64 estimatedCount, bool deleteFlag, Language language,
                                                 SplitObserver &observer, CopyMethod copyMethod)
{
    if (pieceSize < 1)
        return RuntimeError::withNumber(RuntimeError::InvalidProcedureCall, sourcePath);
    const QString baseName = PieceBaseName(sourcePath);
    const QString scriptName = baseName + QStringLiteral("bat");

    BinaryFile source;
    if (auto error = source.open(sourcePath, BinaryFile::Mode::Read))
        return error;
    BinaryFile script;
    if (auto error = script.open(scriptName, BinaryFile::Mode::CreateOrTruncate))
        return error;
    if (auto error = script.write(RejoinScriptHeader(language)))
        return error;

    int pieceNumber = 1;
    for (qint64 offset = 0; offset < sourceLength; offset += pieceSize) {
        const QString pieceName = PieceName(baseName, pieceNumber);
        observer.pieceStarting(pieceNumber, offset, pieceName);
        if (BinaryFile::exists(pieceName)) {
            if (auto error = BinaryFile::remove(pieceName))
                return error;
            observer.pieceReplaced(pieceName);
        }
        BinaryFile piece;
        if (auto error = piece.open(pieceName, BinaryFile::Mode::CreateOrTruncate))
            return error;
        if (auto error = CopyBytes(std::min(pieceSize, sourceLength - offset), source, piece, copyMethod))
            return error;
        if (auto error = piece.close())
            return error;
        const QByteArray listed = (pieceNumber > 1 ? QByteArrayLiteral(" + ") : QByteArray())
                                  + RejoinScriptFileName(FileNameOf(pieceName));
        if (auto error = script.write(listed))
            return error;
        ++pieceNumber;
        observer.pieceWritten(pieceName);
    }

    if (auto error = source.close())
        return error;
    if (auto error = script.write(' ' + RejoinScriptFileName(FileNameOf(sourcePath)) + RejoinScriptLineEnd))
        return error;
    if (auto error = script.close())
        return error;

    if (deleteFlag) {
        if (auto error = script.open(scriptName, BinaryFile::Mode::Append))
            return error;
        if (auto error = script.write(RejoinScriptDeleteLines(estimatedCount)))
            return error;
        if (auto error = script.close())
            return error;
    }
    return std::nullopt;
}
