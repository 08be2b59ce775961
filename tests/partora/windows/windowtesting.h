// Shared by the main window's tests: a fresh user (settings store, temporary folder and
// cache) per test, the log of the test run, and the window's controls by their names.
#pragma once

#include "partora/windows/frmmain.h"
#include "tests/support/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace WindowTesting {

// The texts of the log's lines from byte offset on, without their time stamps.
inline QStringList logTextsFrom(const QString &logPath, qint64 offset)
{
    const QString content = QString::fromLocal8Bit(readFile(logPath).mid(offset));
    static const QRegularExpression stamp(QStringLiteral("^[^\\t]+\\t"));
    QStringList texts;
    for (QString line : content.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        texts << line.remove(stamp);
    return texts;
}

template<typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A new temporary folder with the folders a user's program keeps its files in: config,
// tmp, runtime (for the user only, as the system makes it), cache and state. Empty when
// they could not be made.
inline std::unique_ptr<QTemporaryDir> makeUserFolders()
{
    auto user = std::make_unique<QTemporaryDir>();
    if (!user->isValid())
        return {};
    for (const char *folder : {"config", "tmp", "runtime", "cache", "state"}) {
        if (!QDir().mkpath(user->filePath(QLatin1String(folder))))
            return {};
    }
    QFile::setPermissions(user->filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return user;
}

} // namespace WindowTesting
