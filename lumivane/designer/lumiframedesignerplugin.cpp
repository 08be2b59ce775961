// The widget box entry and the context menu extension of Lumiframe in Qt Designer.
#include "lumivane/designer/lumiframedesignerplugin.h"

#include "lumivane/designer/lumiframetaskmenu.h"
#include "lumivane/lumiframe.h"
#include "platform/ambientproperties.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace Lumivane {

// The class as C++ names it, namespace included, so that a form built by uic compiles.
QString LumiframeDesignerPlugin::name() const
{
    return QString::fromLatin1(Lumiframe::staticMetaObject.className());
}

QString LumiframeDesignerPlugin::group() const
{
    return QStringLiteral("Lumivane");
}

QString LumiframeDesignerPlugin::toolTip() const
{
    return QStringLiteral("Gradient label with its caption at any angle");
}

QString LumiframeDesignerPlugin::whatsThis() const
{
    return QStringLiteral("A label that fills its area with a two-colour gradient, draws its caption "
                          "at any angle and opens a link when clicked.");
}

QString LumiframeDesignerPlugin::includeFile() const
{
    return QStringLiteral("lumivane/lumiframe.h");
}

QIcon LumiframeDesignerPlugin::icon() const
{
    return QIcon(QStringLiteral(":/lumivane/designer.png"));
}

QString LumiframeDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="lumiframe">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>160</width><height>32</height></rect>
  </property>
 </widget>
</ui>
)")
        .arg(name());
}

QWidget *LumiframeDesignerPlugin::createWidget(QWidget *parent)
{
    auto *label = new Lumiframe(parent);
    setAmbientUserMode(label, false);
    return label;
}

void LumiframeDesignerPlugin::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    QExtensionManager *manager = core->extensionManager();
    manager->registerExtensions(new LumiframeTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
    m_initialized = true;
}

} // namespace Lumivane
