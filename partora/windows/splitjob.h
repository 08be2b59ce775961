// The split job behind the main window's Start button: it checks the piece size, lets
// the user choose the file, checks its length, the room on the split folder's volume
// and the number of pieces, then has the piece writer cut the file, showing each step
// in its view and the log, and finally remembers the file as the last one split.
// It runs to its end inside the click; the window takes no input meanwhile.
#pragma once

#include "partora/services/language.h"
#include "partora/split/piecewriter.h"

#include <QString>

#include <optional>

class SplitJobView;

class SplitJob : public SplitObserver
{
public:
    // A job shown in view, speaking language.
    SplitJob(SplitJobView &view, Language language);

    // Splits a file the user chooses into pieces of sizeText KB (the size box's text),
    // with the delete lines in the join script when deletePieces is set.
    void run(const QString &sizeText, bool deletePieces);

    bool mayReplaceEarlierSplit(const QString &sourcePath, const EarlierSplit &earlier) override;
    void pieceStarting(int pieceNumber, qint64 offset, const QString &pieceName) override;
    void pieceReplaced(const QString &pieceName) override;
    void pieceWritten(const QString &pieceName) override;

private:
    // The piece size in bytes; 0 after telling the user it is not valid.
    double PieceSizeBytes();
    // The file to split, chosen in the open-file dialog; nothing when cancelled.
    std::optional<QString> SelectSourceFile();
    // Whether the split folder's volume has room for the source; tells the user when not.
    bool CheckFreeSpace();
    // Whether the source stays within the piece limit; tells the user when not.
    bool CheckMinimumSplitSize();

    void logBoth(const QString &text);

    SplitJobView &m_view;
    const Language m_language;
    QString m_sizeText;
    QString m_sourcePath;
    qint64 m_sourceLength = 0;
};
