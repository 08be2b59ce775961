// roTextBox in Qt Designer's widget box.
#include "kestin/design/rotextboxplugin.h"

#include "kestin/control/rotextbox.h"
#include "kestin/design/designerextensions.h"
#include "platform/hostedcontrol.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace Kestin {

namespace {

// The toolbox picture, 16 × 15 pixels: a small sunken field with a caret.
QPixmap toolboxPicture()
{
    // The pixmap starts transparent, so every pixel that is not drawn below lets the toolbox
    // background show through.
    QPixmap picture(16, 15);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // The white inside is filled first and the edges are drawn over it: grey and black along the
    // top and left, light grey along the bottom and right; the short line at x = 4 is the caret.
    p.fillRect(1, 3, 14, 9, Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 2, 15, 2);
    p.drawLine(0, 2, 0, 12);
    p.setPen(Qt::black);
    p.drawLine(1, 3, 14, 3);
    p.drawLine(1, 3, 1, 11);
    p.drawLine(4, 5, 4, 10);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(1, 12, 15, 12);
    p.drawLine(15, 3, 15, 12);
    return picture;
}

} // namespace

// The meta-object ties the widget box entry to roTextBox's class and so to its properties; the
// remaining values are the texts, the header path, the class name and a size, in the order
// DesignerWidgetPlugin takes them.
roTextBoxPlugin::roTextBoxPlugin(QObject *parent)
    : QObject(parent)
    , DesignerWidgetPlugin({&roTextBox::staticMetaObject, QStringLiteral("Kestin"),
                            QStringLiteral("Eingabefeld mit Formaten und Eingabemasken"),
                            QStringLiteral("Ein Eingabefeld für Text, Beträge, Datum, Zeit, Zähler und eigene "
                                           "Eingabemasken."),
                            QStringLiteral("kestin/control/rotextbox.h"), QStringLiteral("roTextBox"), QSize(120, 23)})
{
}

QIcon roTextBoxPlugin::icon() const
{
    return QIcon(toolboxPicture());
}

// Each control placed on a form is a plain roTextBox with Designer's parent widget.
QWidget *roTextBoxPlugin::createControl(QWidget *parent)
{
    return new roTextBox(parent);
}

void roTextBoxPlugin::registerExtensions(QDesignerFormEditorInterface *core)
{
    // The task menu and the colour sheet are registered here, with the core Designer passes to the
    // plugin.
    RegisterDesignerExtensions(core);
}

} // namespace Kestin
