// A small tmpfs mounted on a folder for the life of the object: the real way to show
// a full disk or a read-only volume. Needs the right to mount (root in CI); tests skip
// when the mount is refused.
#pragma once

#include <QString>

class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, qint64 sizeBytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    const QString &failure() const { return m_failure; }
    bool remountReadOnly();

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_failure;
};

// Skips the test, saying why, when mount could not be mounted.
#define SKIP_UNLESS_MOUNTED(mount)                                                                         \
    do {                                                                                                   \
        if (!(mount).isMounted())                                                                          \
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + (mount).failure()));          \
    } while (0)
