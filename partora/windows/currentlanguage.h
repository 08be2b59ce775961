// The language of the windows. Everything below the windows takes the language as an
// argument; the windows read the current one here, and follow a switch through
// QEvent::LanguageChange.
#pragma once

#include "partora/services/language.h"

// The language the windows show now.
Language CurrentLanguage();
// Makes language current and sends QEvent::LanguageChange to every top-level window,
// each of which retranslates its own captions in changeEvent().
void SwitchLanguage(Language language);
