/*
 * Gives the operating system's name for the log's start record. On Windows it asks GetVersionExW
 * for the platform id and the version numbers and hands them to WindowsVersionName, which maps a
 * few classic combinations to a name and all others to "". Elsewhere Qt's pretty product name is
 * used as it is.
 */
#include "partora/services/operatingsystem.h"

#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QString WindowsVersionName(WindowsPlatformFamily family, int major, int minor, int build)
{
    // Only the low 16 bits of the build take part, so the comparison with 1998 below sees just
    // that part.
    build &= 0xFFFF;
    switch (family) {
    case WindowsPlatformFamily::NtFamily:
        if (major == 4)
            return QStringLiteral("Windows NT 4.0");
        if (major == 5)
            return QStringLiteral("Windows 2000");
        // Any other NT major version has no classic name here.
        return {};
    case WindowsPlatformFamily::Windows95Family:
        // A major version above 4, or 4.10, is told apart by build before 4.0 and 4.90.
        if (major > 4 || (major == 4 && minor == 10))
            return build == 1998 ? QStringLiteral("Windows 98") : QStringLiteral("Windows 98 SE");
        if (major == 4 && minor == 0)
            return QStringLiteral("Windows 95");
        if (major == 4 && minor == 90)
            return QStringLiteral("Windows ME");
        return {};
    case WindowsPlatformFamily::Other:
        return {};
    }
    return {};
}

QString OperatingSystemName()
{
#ifdef Q_OS_WIN
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma warning(suppress : 4996)
    // When the version cannot be read, the name is "".
    if (!GetVersionExW(&info))
        return {};
    // Platform ids other than the two known ones become Other, which always names nothing.
    const auto family = info.dwPlatformId == VER_PLATFORM_WIN32_NT ? WindowsPlatformFamily::NtFamily
                        : info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS ? WindowsPlatformFamily::Windows95Family
                                                                          : WindowsPlatformFamily::Other;
    return WindowsVersionName(family, int(info.dwMajorVersion), int(info.dwMinorVersion), int(info.dwBuildNumber));
#else
    // No classic name is sought outside Windows.
    return QSysInfo::prettyProductName();
#endif
}
