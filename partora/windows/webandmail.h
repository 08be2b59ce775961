// Opens the maker's web page in the default browser and a new message in the default
// mail program. The desktop's answer is not looked at: a missing browser or mail
// program shows whatever the desktop shows.
#pragma once

#include <QString>

class QWidget;

void OpenWebPage(QWidget *window, const QString &address);
void OpenMailMessage(QWidget *window, const QString &address, const QString &subject, const QString &body);
