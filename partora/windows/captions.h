// The captions a window takes from the string table: which control gets the text of
// which offset, in the current language. A window lists its captions with the helpers
// below and hands the list to SetCaptions whenever the language changes.
#pragma once

#include "platform/runtimeerror.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QMenu;
class QTabWidget;
class QWidget;

// The text at offset in the string table, and what to do with it.
struct Caption
{
    int offset;
    std::function<void(const QString &)> set;
};

// Sets the captions of the current language in their order. A text the string table
// lacks stops there: its error is returned and the captions after it stay as they were.
[[nodiscard]] std::optional<RuntimeError> SetCaptions(std::initializer_list<Caption> captions);

// The text of a label, a button, an action.
template <typename Control>
Caption TextOf(int offset, Control *control)
{
    return {offset, [control](const QString &text) { control->setText(text); }};
}

Caption TitleOf(int offset, QMenu *menu);
Caption WindowTitleOf(int offset, QWidget *window);
Caption TabTextOf(int offset, QTabWidget *tabs, int tab);
Caption ToolTipOf(int offset, QWidget *control);
// For a screen reader, where a control's own text does not name it.
Caption AccessibleNameOf(int offset, QWidget *control);
