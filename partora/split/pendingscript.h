// The join script while it is written: under a temporary name beside its real one, so
// that a full disk or a killed split never leaves a script that ends inside its copy
// line (running that would append pieces into the first piece). It gets its real name
// only when complete; until then any failure removes it.
#pragma once

#include "platform/binaryfile.h"

#include <QString>

// A name in path's folder that no earlier run has left (partora-XXXXXXXX.tmp): a random
// part and a fixed short length, so it stays within the file system's limit however long
// the name of path is.
QString TemporaryNameBeside(const QString &path);

class PendingScript
{
public:
    explicit PendingScript(const QString &scriptName);
    ~PendingScript();
    PendingScript(const PendingScript &) = delete;
    PendingScript &operator=(const PendingScript &) = delete;

    // Creates the temporary file, never through a link and never over an existing file.
    [[nodiscard]] std::optional<RuntimeError> create();
    [[nodiscard]] std::optional<RuntimeError> write(const QByteArray &text);
    // Closes the complete script and gives it its real name, replacing whatever stands
    // there (a link itself, never its target).
    [[nodiscard]] std::optional<RuntimeError> commit();

private:
    // Errors name the script as the user knows it, not its temporary name.
    [[nodiscard]] std::optional<RuntimeError> asScriptError(const std::optional<RuntimeError> &error) const;

    QString m_scriptName;
    QString m_temporaryName;
    BinaryFile m_file;
    bool m_committed = false;
};
