// The join script while it is written. It must never be seen half written: a script that
// ends inside its copy line would append pieces into the first piece when run. Where the
// file system can, it is written as a file without a name, which gets the script's name
// only when complete, so a killed split leaves nothing behind. Elsewhere it is written
// under a temporary name beside the script (one per script name, so the next split of
// the same file removes what a killed one left) and renamed when complete; until then
// any failure removes it.
#pragma once

#include "platform/binaryfile.h"

#include <QString>

class PendingScript
{
public:
    explicit PendingScript(const QString &scriptName);
    ~PendingScript();
    PendingScript(const PendingScript &) = delete;
    PendingScript &operator=(const PendingScript &) = delete;

    // Creates the file, never through a link and never over an existing file, with the
    // permission bits given (less the umask).
    [[nodiscard]] std::optional<RuntimeError> create(int permissions);
    [[nodiscard]] std::optional<RuntimeError> write(const QByteArray &text);
    // Closes the complete script and gives it its real name, replacing whatever stands
    // there (a link itself, never its target).
    [[nodiscard]] std::optional<RuntimeError> commit();

private:
    [[nodiscard]] std::optional<RuntimeError> commitUnnamed();
    [[nodiscard]] std::optional<RuntimeError> commitTemporary();
    // Errors name the script as the user knows it, not its temporary name.
    [[nodiscard]] std::optional<RuntimeError> asScriptError(const std::optional<RuntimeError> &error) const;

    QString m_scriptName;
    QString m_temporaryName; // empty while the script is a file without a name
    BinaryFile m_file;
    bool m_committed = false;
};
