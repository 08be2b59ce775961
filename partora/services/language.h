// The interface language. Its value is the base number of the language's texts in the
// string table (German 100 + n, English 200 + n). Everything below the windows takes it
// as an argument; only the windows know which language is current.
#pragma once

enum class Language { German = 100, English = 200 };

// A new user sees the program in English until a language is chosen.
constexpr Language DefaultLanguage = Language::English;

// The number of the text at offset n of the string table in that language.
constexpr int StringNumber(Language language, int offset)
{
    return static_cast<int>(language) + offset;
}
