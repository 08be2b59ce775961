// roTextBox in Qt Designer's widget box.
#include "kestin/design/rotextboxplugin.h"

#include "kestin/control/rotextbox.h"
#include "kestin/design/designerextensions.h"
#include "platform/ambientproperties.h"
#include "platform/hostedcontrol.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace Kestin {

namespace {

// The toolbox picture, 16 × 15 pixels: a small sunken field with a caret.
QPixmap toolboxPicture()
{
    QPixmap picture(16, 15);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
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

roTextBoxPlugin::roTextBoxPlugin(QObject *parent)
    : QObject(parent)
{
}

// The class as C++ names it, namespace included, so that a form built by uic compiles.
QString roTextBoxPlugin::name() const
{
    return QString::fromLatin1(roTextBox::staticMetaObject.className());
}

QString roTextBoxPlugin::group() const
{
    return QStringLiteral("Kestin");
}

QString roTextBoxPlugin::toolTip() const
{
    return QStringLiteral("Eingabefeld mit Formaten und Eingabemasken");
}

QString roTextBoxPlugin::whatsThis() const
{
    return QStringLiteral("Ein Eingabefeld für Text, Beträge, Datum, Zeit, Zähler und eigene "
                          "Eingabemasken.");
}

QString roTextBoxPlugin::includeFile() const
{
    return QStringLiteral("kestin/control/rotextbox.h");
}

QIcon roTextBoxPlugin::icon() const
{
    return QIcon(toolboxPicture());
}

bool roTextBoxPlugin::isContainer() const
{
    return false;
}

QWidget *roTextBoxPlugin::createWidget(QWidget *parent)
{
    auto *box = new roTextBox(parent);
    setAmbientUserMode(box, false);
    return box;
}

void roTextBoxPlugin::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    Kestin::RegisterDesignerExtensions(core);
    m_initialized = true;
}

QString roTextBoxPlugin::domXml() const
{
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"roTextBox\">\n"
               "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>120</width>"
               "<height>23</height></rect></property>\n"
               " </widget>\n"
               "</ui>\n")
        .arg(name());
}

} // namespace Kestin
