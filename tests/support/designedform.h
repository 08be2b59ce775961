// What a form saved by Qt Designer says about the custom widget placed on it, so that a
// test can hold a Designer plugin's strings against a form that uic has built.
#pragma once

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

struct CustomWidgetDeclaration
{
    QString className;
    QString header;
    friend bool operator==(const CustomWidgetDeclaration &, const CustomWidgetDeclaration &) = default;
};

// The declaration that a form placing the plugin's widget must have.
inline CustomWidgetDeclaration declarationOf(const QDesignerCustomWidgetInterface &plugin)
{
    return {plugin.name(), plugin.includeFile()};
}

// The first custom widget declared in the form file at uiPath (empty when there is none).
inline CustomWidgetDeclaration firstCustomWidget(const QString &uiPath)
{
    QFile file(uiPath);
    QDomDocument form;
    if (!file.open(QIODevice::ReadOnly) || !form.setContent(&file))
        return {};
    const QDomElement declaration = form.documentElement()
                                        .firstChildElement(QStringLiteral("customwidgets"))
                                        .firstChildElement(QStringLiteral("customwidget"));
    return {declaration.firstChildElement(QStringLiteral("class")).text(),
            declaration.firstChildElement(QStringLiteral("header")).text()};
}
