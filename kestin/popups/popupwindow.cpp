// The pop-up windows' common set-up.
#include "kestin/popups/popupwindow.h"

#include "platform/twips.h"

#include <QDialog>
#include <QFont>
#include <QLayout>

namespace Kestin {

QFont PopUpFont(const QFont &font, bool bold)
{
    QFont popUpFont = font;
    popUpFont.setFamilies({QStringLiteral("Tahoma"), font.family()});
    popUpFont.setPointSizeF(8.25);
    popUpFont.setBold(bold);
    return popUpFont;
}

void SetUpPopUpWindow(QDialog &window, QSize sizeInTwips)
{
    // A tool window with an owner stays out of the task bar; QDialog answers its close
    // box, and Escape, by cancelling.
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (window.layout())
        window.layout()->activate();
    window.setFixedSize(twipsToPixels(sizeInTwips).expandedTo(window.minimumSizeHint()));
}

} // namespace Kestin
