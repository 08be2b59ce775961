// Handing the web and mail addresses to the desktop.
#include "partora/windows/webandmail.h"

#include "partora/services/addresses.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace {

// The busy cursor while the desktop starts the program that opens url.
void openWithBusyCursor(const QString &address)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

void OpenWebPage(QWidget *, const QString &address)
{
    openWithBusyCursor(WebPageAddress(address));
}

void OpenMailMessage(QWidget *, const QString &address, const QString &subject, const QString &body)
{
    openWithBusyCursor(MailMessageAddress(address, subject, body));
}
