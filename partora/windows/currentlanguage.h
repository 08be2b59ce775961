// The language the windows show, and switching it. Captions come from the string table
// in each window's changeEvent(); Qt's own texts (the file dialog, standard buttons)
// come from Qt's translations of the same language.
#pragma once

#include "partora/services/language.h"

// The language the windows show now.
Language CurrentLanguage();

// Makes language current, loads Qt's own translations for it, and sends
// QEvent::LanguageChange to every top-level window, each of which retranslates its own
// captions in changeEvent() (and passes the event on to its child widgets, secondary
// windows included). Every window shows the new language when this returns.
void SwitchLanguage(Language language);
