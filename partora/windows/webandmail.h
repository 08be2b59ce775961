// Opens the maker's web page in the default browser and a new message in the default
// mail program. Where the desktop has no program for the address, a message in the
// current language names the address, so that the user can copy it.
#pragma once

#include <QString>

class QWidget;

void OpenWebPage(QWidget *window, const QString &address);
void OpenMailMessage(QWidget *window, const QString &address, const QString &subject, const QString &body);
