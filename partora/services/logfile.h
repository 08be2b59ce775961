// The splitter's log: one plain-text file per user, "$$$Partora.log" in the log folder,
// to which every run appends a line per event: local date and time, a tab, the text,
// CR LF. Until the user chooses a log folder it is a folder of the user's own
// ($XDG_STATE_HOME/Quorvin/Partora here, the temporary folder on Windows). Nothing here
// is shown to the user; every failure is absorbed, and one that keeps the log closed is
// kept for whoever wants to tell.
#pragma once

#include "platform/appendonlyfile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// One run's log. The file is opened on the first line and stays open for the run; if it
// cannot be opened, the run writes no lines at all. It is created for the user's eyes
// only and never opened through a link. Every line is one write at the file's current
// end, so a second running instance never overwrites our lines, and starts on a line of
// its own, also after a line that a full disk cut short.
class RunLog
{
public:
    void writeLine(const QString &text);
    void writeStart();
    void writeEnd();
    void ensureFolder();

    // Why the log could not be opened in this run; nothing while it is open or not yet tried.
    const std::optional<RuntimeError> &openError() const { return m_openError; }

private:
    AppendOnlyFile m_file;
    bool m_openTried = false;
    std::optional<RuntimeError> m_openError;
};

// The log of this run of the program.
RunLog &TheRunLog();

void WriteLogLine(const QString &text);
void WriteLogStart();
void WriteLogEnd();
void EnsureLogFolder();
// Writes the log's end record and ends the program at once: no window's closing
// handler runs and nothing else is saved.
[[noreturn]] void EndProgram();

// The log folder; "" when none is stored.
QString StoredLogFolder();
// The log folder until the user chooses one.
QString DefaultLogFolder();
// The log file in folder.
QString LogFilePathIn(const QString &folder);

// A line's time stamp: the locale's short date (with the full year), a blank, and the
// time with seconds in the locale's form, without a time zone.
QString LogTimeStamp(const QDateTime &when, const QLocale &locale = QLocale::system());
