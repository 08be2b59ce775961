// What the split job shows in the window that runs it, and the little it needs of that
// window: the window implements this, so the job knows none of its controls.
#pragma once

#include <QtGlobal>

class QString;
class QWidget;

class SplitJobView
{
public:
    // The window the job's messages and its open-file dialog belong to.
    virtual QWidget *dialogParent() = 0;
    // Gives the size box the focus, after the job refused the size.
    virtual void focusSizeBox() = 0;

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
    virtual void scheduleCompletionMessage() = 0;

protected:
    ~SplitJobView() = default;
};
