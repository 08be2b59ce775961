/*
 * Maps each setting of the program to one key and value name of the current user's store and
 * converts between the store's numbers and texts and the program's types. Reads pass a default of
 * 0 or "" to the registry layer, so an absent value reads like a stored zero or empty text. The
 * two check boxes are the exception to plain numbers: only 0 and 1 count as stored states. Each
 * call goes straight to the registry functions, so no value is held here between calls.
 */
#include "partora/services/programsettings.h"

#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"

namespace {

// Every value of the program lives under the current user's root.
constexpr auto User = RegistryRoot::CurrentUser;

// The check boxes are stored as the numbers 0 and 1.
std::optional<bool> flagFrom(qint32 stored)
{
    // A missing flag reads as the default 0 and so gives false; a stored 2 or -1 gives nothing.
    if (stored == 0 || stored == 1)
        return stored == 1;
    return std::nullopt;
}

qint32 storedFlag(bool on)
{
    return on ? 1 : 0;
}

} // namespace

Language ProgramSettings::language() const
{
    // A missing language reaches LanguageFromSetting as 0, which decides the default.
    return LanguageFromSetting(RegReadNumber(User, SettingsKey::Partora, SettingsValue::Language, 0));
}

void ProgramSettings::setLanguage(Language language)
{
    RegWriteNumber(User, SettingsKey::Partora, SettingsValue::Language, SettingOfLanguage(language));
}

QPoint ProgramSettings::windowCornerTwips() const
{
    // The pair is built in x, y order from WL and WT; a corner never stored is (0, 0).
    return {RegReadNumber(User, SettingsKey::Partora, SettingsValue::WindowLeft, 0),
            RegReadNumber(User, SettingsKey::Partora, SettingsValue::WindowTop, 0)};
}

void ProgramSettings::setWindowCornerTwips(const QPoint &corner)
{
    RegWriteNumber(User, SettingsKey::Partora, SettingsValue::WindowTop, corner.y());
    RegWriteNumber(User, SettingsKey::Partora, SettingsValue::WindowLeft, corner.x());
}

void ProgramSettings::setProgramVersion(const QString &version, const QString &build)
{
    RegWriteText(User, SettingsKey::Partora, SettingsValue::Version, version);
    RegWriteText(User, SettingsKey::Partora, SettingsValue::Build, build);
}

qint32 ProgramSettings::defaultPieceSizeKB() const
{
    // 0 stands both for a stored 0 and for no value at all.
    return RegReadNumber(User, SettingsKey::Optionen, SettingsValue::SizeInKB, 0);
}

void ProgramSettings::setDefaultPieceSizeKB(qint32 sizeKB)
{
    RegWriteNumber(User, SettingsKey::Optionen, SettingsValue::SizeInKB, sizeKB);
}

std::optional<bool> ProgramSettings::keepSizeAsDefault() const
{
    return flagFrom(RegReadNumber(User, SettingsKey::Optionen, SettingsValue::DefaultSizeChecked, 0));
}

void ProgramSettings::setKeepSizeAsDefault(bool keep)
{
    // The flag is always written as 0 or 1, the only numbers flagFrom accepts back.
    RegWriteNumber(User, SettingsKey::Optionen, SettingsValue::DefaultSizeChecked, storedFlag(keep));
}

std::optional<bool> ProgramSettings::deletePiecesAfterJoining() const
{
    return flagFrom(RegReadNumber(User, SettingsKey::Optionen, SettingsValue::DeletePiecesChecked, 0));
}

void ProgramSettings::setDeletePiecesAfterJoining(bool deletePieces)
{
    RegWriteNumber(User, SettingsKey::Optionen, SettingsValue::DeletePiecesChecked, storedFlag(deletePieces));
}

QString ProgramSettings::splitFolder() const
{
    // An absent path reads as "", which callers take as no folder chosen.
    return RegReadText(User, SettingsKey::Optionen, SettingsValue::SplitPath, QString());
}

void ProgramSettings::setSplitFolder(const QString &folder)
{
    RegWriteText(User, SettingsKey::Optionen, SettingsValue::SplitPath, folder);
}

QString ProgramSettings::lastFile() const
{
    return RegReadText(User, SettingsKey::Optionen, SettingsValue::LastFile, QString());
}

void ProgramSettings::setLastFile(const QString &path)
{
    RegWriteText(User, SettingsKey::Optionen, SettingsValue::LastFile, path);
}

QString ProgramSettings::logFolder() const
{
    return RegReadText(User, SettingsKey::Logfiles, SettingsValue::LogfilePath, QString());
}

void ProgramSettings::setLogFolder(const QString &folder)
{
    RegWriteText(User, SettingsKey::Logfiles, SettingsValue::LogfilePath, folder);
}
