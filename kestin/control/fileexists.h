// Whether a path names an existing file (not a folder).
#pragma once

#include <QString>

bool FileExists(const QString &path);
