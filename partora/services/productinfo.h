// The names and numbers by which the splitter presents itself: in the window title,
// the log's start record, the rejoin script and the settings.
#pragma once

#include <QString>

QString ProductName();  // "PARTORA"
QString CompanyName();  // "Quorvin"
QString VersionText();  // major.minor.revision, "2.0.1"
QString BuildText();    // "1201"
