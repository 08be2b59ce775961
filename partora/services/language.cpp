#include "partora/services/language.h"

// A new user sees the program in English until a language is chosen.
Language gLanguage = Language::English;
