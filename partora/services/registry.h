// The splitter's four settings operations. Each goes to the per-user store at once:
// a read sees the file as it is now (parsed again only when it changed), a write is in
// the file when it returns. None reports a failure; a read that cannot find a value of
// its kind gives the caller's default, and a write that cannot be done does nothing
// visible, but a store too large to grow is said once in the log.
#pragma once

#include <QString>

// The only root the splitter uses: the current user's settings.
enum class RegistryRoot { CurrentUser };

QString RegReadText(RegistryRoot root, const QString &keyPath, const QString &valueName,
                    const QString &defaultText);
void RegWriteText(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &text);
qint32 RegReadNumber(RegistryRoot root, const QString &keyPath, const QString &valueName, qint32 defaultNumber);
void RegWriteNumber(RegistryRoot root, const QString &keyPath, const QString &valueName, qint32 number);
