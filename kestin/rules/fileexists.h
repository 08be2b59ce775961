// Whether a path names an existing file (not a folder).
#pragma once

#include <QString>

namespace Kestin {

bool FileExists(const QString &path);

} // namespace Kestin
