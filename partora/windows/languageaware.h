// A window whose captions come from the string table. ApplyLanguage writes the texts
// of the current language into every such window that exists; each secondary window
// also applies them itself when it is created, so its texts are right whenever it shows.
#pragma once

#include "platform/runtimeerror.h"

#include <optional>

class LanguageAware
{
public:
    virtual ~LanguageAware() = default;
    // Sets the texts in their fixed order; stops at the first text the table lacks.
    virtual std::optional<RuntimeError> applyLanguage() = 0;
};

// Every window's texts in the language of gLanguage, the main window first. A missing
// text is reported through ShowError, and the texts after it stay as they were.
void ApplyLanguage();
