// Text from outside the program (a file or folder name, a system's message) as the
// program writes it into a line of its own: control characters are shown, not obeyed,
// so that a name with a line feed in it still reads as one name on one line, and no
// name can forge a line of the log.
#pragma once

#include <QString>

// Every control character shown by its picture (␊ for a line feed, ␉ for a tab) or,
// where Unicode has none, as the replacement character, as are the line and paragraph
// separators at which a text viewer would start a new line.
QString ShownText(QString text);
// A path as the user knows it (the system's separators), shown as ShownText does.
QString ShownPath(const QString &path);
