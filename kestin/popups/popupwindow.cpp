// The shared look of the input control's pop-up windows.
#include "kestin/popups/popupwindow.h"

#include "platform/twips.h"

#include <QDialog>

namespace Kestin {

void SetUpPopUpWindow(QDialog *window, const QString &title, const QSize &clientTwips)
{
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = window->font();
    font.setPointSizeF(8);
    window->setFont(font);
    window->setFixedSize(twipsToPixels(clientTwips));
}

} // namespace Kestin
