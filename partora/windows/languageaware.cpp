// ApplyLanguage over the main window and the secondary windows that exist.
#include "partora/windows/languageaware.h"

#include "partora/windows/frmmain.h"
#include "partora/windows/showerror.h"

#include <QApplication>
#include <QWidget>

void ApplyLanguage()
{
    QList<LanguageAware *> windows;
    // The main window goes first; the check below keeps it from being listed again when it is also
    // among the top-level widgets.
    if (frmMain *main = frmMain::instance())
        windows << main;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = dynamic_cast<LanguageAware *>(widget);
        if (window && !windows.contains(window))
            windows << window;
    }
    for (LanguageAware *window : windows) {
        if (const auto error = window->applyLanguage()) {
            // Returning here leaves every later window in its old language.
            ShowError(*error);
            return;
        }
    }
}
