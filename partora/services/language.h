// The interface language. Its value is the base number of the language's texts in the
// string table (German 100 + n, English 200 + n). Everything below the windows takes it
// as an argument; only the windows know which language is current.
#pragma once

enum class Language { German = 100, English = 200 };

// A new user sees the program in English until a language is chosen.
constexpr Language DefaultLanguage = Language::English;

// How the settings store keeps the language: 1 German, 2 English. Any other stored
// number, or none, selects the default.
constexpr int StoredGerman = 1;
constexpr int StoredEnglish = 2;

constexpr Language LanguageFromSetting(int stored)
{
    return stored == StoredGerman ? Language::German : DefaultLanguage;
}

constexpr int SettingOfLanguage(Language language)
{
    return language == Language::German ? StoredGerman : StoredEnglish;
}

// The number of the text at offset n of the string table in that language.
constexpr int StringNumber(Language language, int offset)
{
    return static_cast<int>(language) + offset;
}
