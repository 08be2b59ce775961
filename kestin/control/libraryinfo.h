// What the input-control library says about itself in its About box and version
// information.
#pragma once

#include <QString>

namespace Kestin {

namespace LibraryInfo {
inline const QString FileDescription =
    QStringLiteral("Kestin – Eingabefeld roTextBox mit Formaten, Eingabemasken und Pop-up-Hilfen");
inline const QString LegalPrefix = QStringLiteral("Copyright");
inline const QString LegalNotice = QStringLiteral("© Orvalin. MIT-Lizenz.");
inline const QString MailAddress = QStringLiteral("kestin@orvalin.example");
inline const QString WebAddress = QStringLiteral("https://www.orvalin.example/kestin");
// Major, minor and revision of the library.
QString versionText();
}

} // namespace Kestin
