// The system's temporary folder, the default home of split pieces and of the log.
#pragma once

#include <QString>

// The temporary folder in native form, without a trailing separator (unless it is a root).
QString TempFolder();
