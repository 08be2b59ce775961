/*
 * Mounts a tmpfs of the given size on a folder for the life of a TmpfsMount by running the system
 * mount tool, and keeps mount's own message when it refuses. The destructor unmounts only what the
 * constructor mounted, and remountReadOnly turns the same mount read-only in place.
 */
#include "tests/support/tmpfsmount.h"

#include <QDir>
#include <QProcess>

namespace {

// Runs mount or umount; "" on success, else what it said.
QString runMountTool(const QString &program, const QStringList &arguments)
{
    // Merging stderr into stdout puts mount's error text into what readAll returns.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that fails to start or runs past 10 seconds gives "<program> did not run".
    if (!process.waitForFinished(10000))
        return program + QStringLiteral(" did not run");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

} // namespace

TmpfsMount::TmpfsMount(const QString &folder, qint64 sizeBytes)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    m_failure = runMountTool(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              QStringLiteral("size=%1").arg(sizeBytes), QStringLiteral("tmpfs"), folder});
    m_mounted = m_failure.isEmpty();
}

TmpfsMount::~TmpfsMount()
{
    // The -l option detaches the mount even while files in it are still open.
    if (m_mounted)
        runMountTool(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

bool TmpfsMount::remountReadOnly()
{
    return runMountTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder})
        .isEmpty();
}
