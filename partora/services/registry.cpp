#include "partora/services/registry.h"

#include "platform/userstore.h"

QString RegReadText(RegistryRoot, const QString &keyPath, const QString &valueName, const QString &defaultText)
{
    const auto value = UserStore().read(keyPath, valueName);
    const auto *text = value ? std::get_if<QString>(&*value) : nullptr;
    if (!text)
        return defaultText;
    // Stored text ends at its first NUL character, as the registry's string type does.
    const qsizetype nul = text->indexOf(QChar(0));
    return nul < 0 ? *text : text->left(nul);
}

void RegWriteText(RegistryRoot, const QString &keyPath, const QString &valueName, const QString &text)
{
    UserStore().write(keyPath, valueName, text);
}

qint32 RegReadNumber(RegistryRoot, const QString &keyPath, const QString &valueName, qint32 defaultNumber)
{
    const auto value = UserStore().read(keyPath, valueName);
    const auto *number = value ? std::get_if<qint32>(&*value) : nullptr;
    return number ? *number : defaultNumber;
}

void RegWriteNumber(RegistryRoot, const QString &keyPath, const QString &valueName, qint32 number)
{
    UserStore().write(keyPath, valueName, number);
}
