// Handing the web and mail addresses to the desktop.
#include "partora/windows/webandmail.h"

#include "partora/services/addresses.h"
#include "partora/services/productinfo.h"
#include "partora/windows/currentlanguage.h"
#include "platform/dialogservice.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace {

// The busy cursor while the desktop starts the program that opens address; where it
// has none, the user is told, with the address to copy.
void openWithBusyCursor(QWidget *window, const QString &address)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    QGuiApplication::restoreOverrideCursor();
    if (!opened)
        Dialogs().showMessage(window, {DialogService::Icon::Critical, ProductName(),
                                       AddressNotOpenedMessage(address, CurrentLanguage())});
}

} // namespace

void OpenWebPage(QWidget *window, const QString &address)
{
    openWithBusyCursor(window, WebPageAddress(address));
}

void OpenMailMessage(QWidget *window, const QString &address, const QString &subject, const QString &body)
{
    openWithBusyCursor(window, MailMessageAddress(address, subject, body));
}
