#include "partora/services/productinfo.h"

QString ProductName() { return QStringLiteral("PARTORA"); }
QString CompanyName() { return QStringLiteral("Quorvin"); }
QString VersionText() { return QStringLiteral("2.0.1"); }
QString BuildText() { return QStringLiteral("1201"); }
