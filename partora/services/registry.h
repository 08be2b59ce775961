// The splitter's four settings operations. Each goes to the per-user store at once:
// no cache. None reports a failure; a read that cannot find a value of its kind gives
// the caller's default, and a write that cannot be done does nothing visible.
#pragma once

#include <QString>

// The only root the splitter uses: the current user's settings.
enum class RegistryRoot { CurrentUser };

QString RegReadText(RegistryRoot root, const QString &keyPath, const QString &valueName,
                    const QString &defaultText);
void RegWriteText(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &text);
qint32 RegReadNumber(RegistryRoot root, const QString &keyPath, const QString &valueName, qint32 defaultNumber);
void RegWriteNumber(RegistryRoot root, const QString &keyPath, const QString &valueName, qint32 number);
