// Replacing a file's content as a whole: the new content goes to a temporary file beside
// it, which is renamed over the file only when every byte of it reached the disk. A full
// disk, a read-only volume or a crash leaves the file as it was.
#pragma once

#include "platform/runtimeerror.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// For files that hold what is the user's own business, such as the names of their files.
inline constexpr QFileDevice::Permissions OwnerOnlyAccess = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file that does not exist yet is created with newFilePermissions when given, else
// with the system's default; an existing file keeps its permissions.
[[nodiscard]] std::optional<RuntimeError> ReplaceWholeFile(const QString &path, const QByteArray &content,
                                                           std::optional<QFileDevice::Permissions>
                                                               newFilePermissions = std::nullopt);
