// Where the splitter keeps its settings in the per-user store: the three keys and
// the names of their values. The program reads and writes them through
// ProgramSettings only.
#pragma once

#include <QString>

namespace SettingsKey {
inline const QString Partora = QStringLiteral("Software\\Quorvin\\Partora");
inline const QString Optionen = QStringLiteral("Software\\Quorvin\\Partora\\Optionen");
inline const QString Logfiles = QStringLiteral("Software\\Quorvin\\Partora\\Logfiles");
} // namespace SettingsKey

namespace SettingsValue {
// under Partora
inline const QString Language = QStringLiteral("Language"); // number: see SettingOfLanguage
inline const QString WindowTop = QStringLiteral("WT");      // number: twips
inline const QString WindowLeft = QStringLiteral("WL");     // number: twips
inline const QString Version = QStringLiteral("Version");   // text
inline const QString Build = QStringLiteral("Build");       // text
// under Optionen
inline const QString SizeInKB = QStringLiteral("SizeInKB");   // number: default piece size
inline const QString DefaultSizeChecked = QStringLiteral("DF"); // number: 0 or 1
inline const QString DeletePiecesChecked = QStringLiteral("KF"); // number: 0 or 1
inline const QString SplitPath = QStringLiteral("SplitPath"); // text: the split folder
inline const QString LastFile = QStringLiteral("LastFile");   // text: the last file split
// under Logfiles; names match without regard to case, so both spellings in use
// ("LogfilePath", "LogFilePath") are this one value
inline const QString LogfilePath = QStringLiteral("LogfilePath"); // text: the log folder
} // namespace SettingsValue
