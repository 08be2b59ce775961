#include "partora/services/registry.h"

#include "partora/services/logfile.h"
#include "partora/services/showntext.h"
#include "platform/userstore.h"

#include <optional>

namespace {

// The current user's settings, as the registry keeps its root key open for the
// process: one store for the run, so that a read of the unchanged file costs one stat
// and a lookup. It follows the store file should its place change (a test moves it).
class CurrentUserSettings
{
public:
    UserStore &store()
    {
        const QString path = UserStore::defaultFilePath();
        if (!m_store || m_store->filePath() != path)
            m_store.emplace(path);
        return *m_store;
    }

    // A store grown past its limit is worth one line in the log, not one per write.
    void tellWhenTooLarge()
    {
        if (m_store->status() != UserStore::Status::TooLarge || m_toldTooLarge)
            return;
        m_toldTooLarge = true; // before the line, whose writing may write a setting itself
        WriteLogLine(QStringLiteral("Einstellungsdatei ") + ShownPath(m_store->filePath())
                     + QStringLiteral(" ist größer als ") + QString::number(UserStore::SizeLimit / (1024 * 1024))
                     + QStringLiteral(" MB und wird nicht weiter vergrößert"));
    }

private:
    std::optional<UserStore> m_store;
    bool m_toldTooLarge = false;
};

CurrentUserSettings &CurrentUser()
{
    static CurrentUserSettings settings;
    return settings;
}

void write(const QString &keyPath, const QString &valueName, const UserStore::Value &value)
{
    CurrentUserSettings &settings = CurrentUser();
    if (!settings.store().write(keyPath, valueName, value))
        settings.tellWhenTooLarge();
}

} // namespace

QString RegReadText(RegistryRoot, const QString &keyPath, const QString &valueName, const QString &defaultText)
{
    const auto value = CurrentUser().store().read(keyPath, valueName);
    const auto *text = value ? std::get_if<QString>(&*value) : nullptr;
    if (!text)
        return defaultText;
    // Stored text ends at its first NUL character, as the registry's string type does.
    const qsizetype nul = text->indexOf(QChar(0));
    return nul < 0 ? *text : text->left(nul);
}

void RegWriteText(RegistryRoot, const QString &keyPath, const QString &valueName, const QString &text)
{
    write(keyPath, valueName, text);
}

qint32 RegReadNumber(RegistryRoot, const QString &keyPath, const QString &valueName, qint32 defaultNumber)
{
    const auto value = CurrentUser().store().read(keyPath, valueName);
    const auto *number = value ? std::get_if<qint32>(&*value) : nullptr;
    return number ? *number : defaultNumber;
}

void RegWriteNumber(RegistryRoot, const QString &keyPath, const QString &valueName, qint32 number)
{
    write(keyPath, valueName, number);
}
