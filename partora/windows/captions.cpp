/*
 * Looks up each caption's offset in the string table for the current language and hands the text
 * to that caption's setter. Each helper below builds a caption whose setter captures a control
 * pointer and calls one Qt setter on it.
 */
#include "partora/windows/captions.h"

#include "partora/services/languagetable.h"
#include "partora/windows/currentlanguage.h"

#include <QMenu>
#include <QTabWidget>
#include <QWidget>

std::optional<RuntimeError> SetCaptions(std::initializer_list<Caption> captions)
{
    // Read once, so every caption in one call comes from the same language.
    const Language language = CurrentLanguage();
    for (const Caption &caption : captions) {
        const auto text = LanguageText(language, caption.offset);
        // Returns at the first missing text, naming its string number for this language; earlier
        // captions keep the text they were just given.
        if (!text)
            return MissingStringError(StringNumber(language, caption.offset));
        caption.set(*text);
    }
    return std::nullopt;
}

Caption TitleOf(int offset, QMenu *menu)
{
    return {offset, [menu](const QString &text) { menu->setTitle(text); }};
}

Caption WindowTitleOf(int offset, QWidget *window)
{
    return {offset, [window](const QString &text) { window->setWindowTitle(text); }};
}

Caption TabTextOf(int offset, QTabWidget *tabs, int tab)
{
    return {offset, [tabs, tab](const QString &text) { tabs->setTabText(tab, text); }};
}

Caption ToolTipOf(int offset, QWidget *control)
{
    return {offset, [control](const QString &text) { control->setToolTip(text); }};
}

Caption AccessibleNameOf(int offset, QWidget *control)
{
    return {offset, [control](const QString &text) { control->setAccessibleName(text); }};
}
