#include "platform/tempfolder.h"

#include <QDir>

QString TempFolder()
{
    QString folder = QDir::toNativeSeparators(QDir::tempPath());
    while (folder.size() > 1 && folder.endsWith(QDir::separator()) && !QDir(folder).isRoot())
        folder.chop(1);
    return folder;
}
