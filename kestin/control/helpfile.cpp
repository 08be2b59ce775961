// The library-wide help file.
#include "kestin/control/helpfile.h"

namespace {

// One function-local string shared by both accessors; empty until setLibraryHelpFile first sets
// it.
QString &helpFile()
{
    static QString path;
    return path;
}

} // namespace

QString LibraryHelpFile()
{
    return helpFile();
}

void setLibraryHelpFile(const QString &path)
{
    helpFile() = path;
}
