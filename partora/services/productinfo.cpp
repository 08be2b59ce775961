/*
 * Fixed product and company names, with the version and build texts taken from the
 * productversion.h macros.
 */
#include "partora/services/productinfo.h"

#include "productversion.h"

QString ProductName() { return QStringLiteral("PARTORA"); }
QString CompanyName() { return QStringLiteral("Quorvin"); }
QString VersionText() { return QStringLiteral(PRODUCT_VERSION_TEXT); }
QString BuildText() { return QStringLiteral(PRODUCT_BUILD_TEXT); }
