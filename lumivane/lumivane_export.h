// Marks the classes and functions that the lumivane library exports to its hosts.
#pragma once

#include <QtGlobal>

#if defined(LUMIVANE_LIBRARY)
#define LUMIVANE_EXPORT Q_DECL_EXPORT
#else
#define LUMIVANE_EXPORT Q_DECL_IMPORT
#endif
