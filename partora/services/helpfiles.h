// Where the help of a language is: HelpFileGer.qch or HelpFileEng.qch in the program's
// data folder (share/partora of its install prefix), or beside the program where it
// runs from a build tree; and the topics the windows open by number.
#pragma once

#include "partora/services/language.h"

#include <QString>

namespace HelpTopic {
constexpr int LogFolder = 1003;
constexpr int SplitFolder = 1004;
constexpr int MainWindow = 1005;
} // namespace HelpTopic

// The help file of the language in folder.
QString HelpFilePathIn(const QString &folder, Language language);
// The folder with the help of the program in programFolder: programFolder itself when
// the help lies beside the program, else the data folder of its install prefix.
QString HelpFolderOf(const QString &programFolder);
// The help file of the language of the running program.
QString HelpFilePath(Language language);
