// Where the help of a language is: HelpFileGer.qch or HelpFileEng.qch beside the
// program, and the topics the windows open by number.
#pragma once

#include "partora/services/language.h"

#include <QString>

namespace HelpTopic {
constexpr int LogFolder = 1003;
constexpr int SplitFolder = 1004;
constexpr int MainWindow = 1005;
} // namespace HelpTopic

// The help file of the language in programFolder.
QString HelpFilePathIn(const QString &programFolder, Language language);
// The same beside the running program.
QString HelpFilePath(Language language);
