// The window helpers the splitter's windows share.
#include "partora/windows/windowhelpers.h"

#include "platform/twips.h"
#include "platform/windowclose.h"

#include <QPrinterInfo>
#include <QWidget>

void DisableCloseButton(QWidget *window)
{
    RefuseUserClose(window);
}

QPoint WindowPositionTwips(const QWidget &window)
{
    const QPoint corner = window.frameGeometry().topLeft();
    return {pixelsToTwips(corner.x()), pixelsToTwips(corner.y())};
}

bool PrinterAvailable()
{
    return !QPrinterInfo::defaultPrinterName().isEmpty();
}
