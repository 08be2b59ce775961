// Where a loaded shared library lives on disk, found from an address inside it: a
// control library records its own path when it registers and finds its help file
// beside itself.
#pragma once

#include <QString>

// The absolute path of the loaded module (shared library or program) that holds
// address, or empty when it cannot be told.
QString modulePathContaining(const void *address);
