// The name of the operating system, as the log's start record shows it.
#pragma once

#include <QString>

enum class WindowsPlatformFamily { NtFamily, Windows95Family, Other };

// The classic name of a Windows version; "" for every version without one.
QString WindowsVersionName(WindowsPlatformFamily family, int major, int minor, int build);

// On Windows the classic name above; elsewhere the distribution's own pretty name,
// such as "Debian GNU/Linux 12 (bookworm)".
QString OperatingSystemName();
