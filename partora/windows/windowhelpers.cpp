// The window helpers the splitter's windows share.
#include "partora/windows/windowhelpers.h"

#include "partora/windows/frmmain.h"
#include "platform/windowclose.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QWidget>

void DisableCloseButton(QWidget *window)
{
    RefuseUserClose(window);
}

void StoreMainWindowPosition()
{
    if (frmMain *main = frmMain::instance())
        main->storePosition();
}

void CloseSecondaryWindows()
{
    static const char *const names[] = {"frmOptionen", "frmAbout", "frmFileInfo", "frmPrint", "frmLogFile"};
    for (const char *name : names) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->objectName() == QLatin1String(name)) {
                window->close();
                delete window;
            }
        }
    }
}

bool PrinterAvailable()
{
    return !QPrinterInfo::defaultPrinterName().isEmpty();
}
