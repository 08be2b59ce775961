// A text file of the user's own to which whole lines are appended, such as a log.
//
// It is created readable and writable by the user only, and opened only when it is a
// plain file of that user: a symbolic link in its place, a device or pipe, or a file
// that another user put there is refused with an error that says so, never followed.
// Every line is one write at the file's current end, so lines that other programs
// append meanwhile are never overwritten; and a line always starts on a line of its
// own, also after a line that a full disk cut short. Writers of the same file take a
// lock on it for each line (flock here), so that the look at how the file ends and the
// write are one step.
#pragma once

#include "platform/runtimeerror.h"

#include <QByteArray>
#include <QString>

#include <optional>

class AppendOnlyFile
{
public:
    AppendOnlyFile() = default;
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile &) = delete;
    AppendOnlyFile &operator=(const AppendOnlyFile &) = delete;

    [[nodiscard]] std::optional<RuntimeError> open(const QString &path);
    bool isOpen() const { return m_descriptor >= 0; }

    // Appends line, which ends in its own line end. When the file does not end with a
    // line feed, a CR LF goes in front of it in the same write.
    [[nodiscard]] std::optional<RuntimeError> appendLine(const QByteArray &line);

private:
    bool tryLock() const;
    void unlock() const;
    std::optional<RuntimeError> appendUnderLock(const QByteArray &line);
    bool endsWithLineFeed() const;

    int m_descriptor = -1;
    QString m_path;
};
