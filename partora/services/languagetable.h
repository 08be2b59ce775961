// The interface texts of both languages, read from the program's string table
// (resources/partora/strings.txt) under their numbers: German 100 + n, English 200 + n.
#pragma once

#include "partora/services/language.h"
#include "platform/runtimeerror.h"

#include <QString>

#include <optional>

// Offsets n of the texts the windows use; the text of a language is the entry
// StringNumber(language, n).
namespace Text {
constexpr int FileMenu = 1;
constexpr int Exit = 2;
constexpr int ToolsMenu = 3;
constexpr int Options = 4;
constexpr int HelpMenu = 5;
constexpr int Contents = 6;
constexpr int Index = 7;
constexpr int Search = 8;
constexpr int About = 9;
constexpr int German = 10;
constexpr int English = 11;
constexpr int LanguageLabel = 12;
constexpr int LanguageTab = 13;
constexpr int Ok = 14;
constexpr int LogfileTab = 15;
constexpr int LogfilePathLabel = 16;
constexpr int LogfileNameLabel = 17;
constexpr int ViewLogfile = 21;
constexpr int TargetDriveInfo = 22;
constexpr int SplitFolderLabel = 23;
constexpr int SplitFolderTip = 24;
constexpr int LogFolderTip = 25;
constexpr int SplitSizeLabel = 27;
constexpr int SaveAsDefault = 28;
constexpr int DeletePiecesAfterJoining = 29;
constexpr int Join = 30;
} // namespace Text

// The entry with that number; nothing when the table has none.
std::optional<QString> StringTableEntry(int number);

// The text of offset n in that language.
std::optional<QString> LanguageText(Language language, int offset);

// The error for a number the table does not hold.
RuntimeError MissingStringError(int number);
