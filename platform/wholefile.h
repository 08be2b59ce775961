// Replacing a file's content as a whole: the new content goes to a temporary file beside
// it, which is renamed over the file only when every byte of it reached the disk. A full
// disk, a read-only volume or a crash leaves the file as it was.
#pragma once

#include "platform/runtimeerror.h"

#include <QByteArray>
#include <QString>

#include <optional>

[[nodiscard]] std::optional<RuntimeError> ReplaceWholeFile(const QString &path, const QByteArray &content);
