// Whether a path names an existing file.
#include "kestin/rules/fileexists.h"

#include <QFileInfo>

namespace Kestin {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace Kestin
