/*
 * Implements Designer's custom widget interface from a fixed Description: the text queries return
 * its fields, the name comes from the control's meta-object and the form snippet is built from
 * both. A subclass supplies createControl and registerExtensions. createWidget puts each new
 * control into design mode, and initialize calls registerExtensions only the first time.
 */
#include "platform/designerwidgetplugin.h"

#include "platform/ambientproperties.h"

#include <QMetaObject>
#include <QWidget>

DesignerWidgetPlugin::DesignerWidgetPlugin(Description description)
    : m_description(std::move(description))
{
}

QString DesignerWidgetPlugin::name() const
{
    // moc's class name includes any namespace, so the name matches what a generated form needs.
    return QString::fromLatin1(m_description.control->className());
}

QString DesignerWidgetPlugin::group() const
{
    return m_description.group;
}

QString DesignerWidgetPlugin::toolTip() const
{
    return m_description.toolTip;
}

QString DesignerWidgetPlugin::whatsThis() const
{
    return m_description.whatsThis;
}

QString DesignerWidgetPlugin::includeFile() const
{
    return m_description.includeFile;
}

bool DesignerWidgetPlugin::isContainer() const
{
    return false;
}

// With name "Ns::Gauge", objectName "gauge1" and a size of 100 by 30, this gives a widget element
// with class="Ns::Gauge", name="gauge1", width 100 and height 30.
QString DesignerWidgetPlugin::domXml() const
{
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(name(), m_description.objectName)
        .arg(m_description.defaultSize.width())
        .arg(m_description.defaultSize.height());
}

QWidget *DesignerWidgetPlugin::createWidget(QWidget *parent)
{
    QWidget *control = createControl(parent);
    // Design mode is set on each control made here, however createControl built it.
    setAmbientUserMode(control, false);
    return control;
}

bool DesignerWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

void DesignerWidgetPlugin::initialize(QDesignerFormEditorInterface *core)
{
    // Repeated calls from Designer return early, so extensions are never registered twice.
    if (m_initialized)
        return;
    registerExtensions(core);
    m_initialized = true;
}
