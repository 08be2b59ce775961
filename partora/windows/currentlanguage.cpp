// The current language and the switch that every window follows.
#include "partora/windows/currentlanguage.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

Language CurrentLanguage()
{
    return gLanguage;
}

void SwitchLanguage(Language language)
{
    if (gLanguage == language)
        return;
    gLanguage = language;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}
