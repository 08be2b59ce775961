// The split job behind the main window's Start button: it checks the piece size, lets
// the user choose the file, checks its length, the room on the split folder's volume
// and the number of pieces, then has the piece writer cut the file, showing each step
// in its view and the log, and finally remembers the file as the last one split.
// It runs to its end inside the click; the window takes no input meanwhile.
#pragma once

#include "partora/services/language.h"
#include "partora/split/jobview.h"
#include "partora/split/piecewriter.h"

#include <QString>

#include <optional>

// The split job's view: a job's, and the two things only a split asks of its window.
class SplitJobView : public JobView
{
public:
    // Gives the size box the focus, after the job refused the size.
    virtual void focusSizeBox() = 0;
    // Keeps the file split as the last one, which the next open-file dialog proposes.
    virtual void rememberLastFile(const QString &sourcePath) = 0;

protected:
    ~SplitJobView() = default;
};

class SplitJob : public SplitObserver
{
public:
    // What the job reads from the window and the program's settings.
    struct Settings
    {
        Language language = DefaultLanguage;
        QString sizeText;      // the size box's text, in KB
        bool deletePieces = false; // the join script deletes the pieces and itself
        QString splitFolder;   // where the open-file dialog starts, and whose volume needs room
        QString lastFile;      // the file the open-file dialog proposes
    };

    SplitJob(SplitJobView &view, const Settings &settings);

    // Splits a file the user chooses.
    void run();

    bool mayReplaceEarlierSplit(const QString &sourcePath, const EarlierSplit &earlier) override;
    void pieceStarting(int pieceNumber, qint64 offset, const QString &pieceName) override;
    void pieceReplaced(const QString &pieceName) override;
    void bytesCopied(qint64 sourceOffset) override;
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
    const Settings m_settings;
    const Language m_language;
    QString m_sourcePath;
    qint64 m_sourceLength = 0;
};
