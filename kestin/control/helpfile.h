// The help file of the whole input-control library: the pop-ups and dialogs open their
// help from it. A control sets it from its HelpFile property when it runs in a program.
#pragma once

#include <QString>

QString LibraryHelpFile();
void setLibraryHelpFile(const QString &path);
