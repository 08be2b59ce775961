// The current interface language, as the base number of the string table. Every
// bilingual text is chosen by it at the moment it is shown or written.
#pragma once

constexpr int LanguageGerman = 100;
constexpr int LanguageEnglish = 200;

extern int gLanguage;
