// The shape and the language handling the secondary windows share.
#include "partora/windows/secondarywindow.h"

#include "partora/windows/showerror.h"
#include "partora/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QEvent>
#include <QIcon>

SecondaryWindow::SecondaryWindow(QWidget *owner, const QPoint &ownerCornerTwips, Frame frame)
    : QWidget(owner)
{
    const Qt::WindowFlags kind = frame == Frame::Tool ? Qt::Tool : Qt::Dialog;
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DisableCloseButton(this);
    // Modal to its owner only: a help window opened from here can still be read.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/partora/icons/partora.png")));
    // Metric-compatible with the sans-serif the layout in twips was measured in.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    move(twipsToPixels(ownerCornerTwips));
}

void SecondaryWindow::setCaptions(std::initializer_list<Caption> captions)
{
    if (const auto error = SetCaptions(captions))
        ShowError(this, *error);
}

void SecondaryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
