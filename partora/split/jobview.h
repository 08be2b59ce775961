// What a job of the main window — a split or a join — shows in the window that runs it,
// and what it asks there: the window implements this, so the jobs know none of its
// controls and no dialog, and a test records what a job did without a window.
#pragma once

#include "platform/runtimeerror.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class JobKind { Split, Join };

class JobView
{
public:
    struct Message
    {
        enum class Icon { None, Information, Warning, Critical, Question };
        Icon icon = Icon::None;
        QString title;
        QString text; // lines separated by "\n"
    };

    struct FileRequest
    {
        QString title;
        QString initialFolder;
        QString initialFile;     // full path proposed, or ""
        QStringList nameFilters; // "Description (*.x)", the first one chosen; none: every file
    };

    // The file the user chose in the open-file dialog; nothing when cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest &request) = 0;
    // Shows the message with an OK button and returns when it is closed.
    virtual void showMessage(const Message &message) = 0;
    // Asks the question with Yes and No; true for Yes.
    virtual bool askYesNo(const Message &question) = 0;
    // Writes a line to the program's log file.
    virtual void writeLogLine(const QString &text) = 0;

    // A job starts: the completion message of the last one disappears.
    virtual void hideCompletionMessage() = 0;
    // Writing starts: the status box shows, the clock greys, the cursor turns busy, and a
    // completion message still due from the last job is called off.
    virtual void showBusyLook() = 0;
    // The current step under the status box; "" clears it.
    virtual void showStepCaption(const QString &caption) = 0;
    // Appends text and an empty line to the status box.
    virtual void Log(const QString &text) = 0;
    // The progress bar, shown, at done of total bytes; the window shows it at once and
    // answers the window manager, but takes no input.
    virtual void showProgress(qint64 done, qint64 total) = 0;
    // Writing ended: the progress bar hides, the clock and the cursor are back.
    virtual void showIdleLook() = 0;
    // The job finished: its completion message follows after the window's delay.
    virtual void scheduleCompletionMessage(JobKind kind) = 0;

protected:
    ~JobView() = default;
};

// Reports an unexpected error in view: a critical message titled with the product name,
// "Fehler: <n>", "Beschreibung:" and the description, and one log line.
void ShowError(JobView &view, const RuntimeError &error);
