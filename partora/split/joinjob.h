// The join job behind the main window's "Join…" entry: it reads the join script the user
// chooses (or the one Partora was started with), checks that every piece is there, asks
// before an existing file is replaced, checks the room on the folder's volume, then
// joins the pieces, showing each step in its view and the log, and deletes what the
// script deletes once the join is verified. It runs to its end inside the call.
#pragma once

#include "partora/services/language.h"
#include "partora/split/jobview.h"
#include "partora/split/piecejoiner.h"

#include <QString>

#include <optional>

class JoinJob : public JoinObserver
{
public:
    // What the job reads from the program's settings.
    struct Settings
    {
        Language language = DefaultLanguage;
        QString splitFolder; // where the open-file dialog starts
    };

    JoinJob(JobView &view, const Settings &settings);

    // Joins the pieces of scriptPath, or of a script the user chooses when there is none.
    void run(const std::optional<QString> &scriptPath = std::nullopt);

    void pieceStarting(int pieceNumber, qint64 offset, const QString &pieceName) override;
    void bytesCopied(qint64 joinedLength) override;
    void pieceJoined(const QString &pieceName) override;
    void fileDeleted(const QString &fileName) override;

private:
    std::optional<QString> chooseScript();
    // Whether the joined file's volume has room for it; tells the user when not.
    bool checkFreeSpace(const QString &joinedPath, qint64 joinedLength);
    // A refusal or a file error, shown and logged; the window looks idle again.
    void report(const RuntimeError &error);
    void logBoth(const QString &text);

    JobView &m_view;
    const Settings m_settings;
    qint64 m_joinedLength = 0;
};
