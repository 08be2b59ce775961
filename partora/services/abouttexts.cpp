// The About box's texts and addresses.
#include "partora/services/abouttexts.h"

#include "partora/services/productinfo.h"

QString AboutTitleCaption()
{
    // The three leading blanks are kept as part of the caption.
    return QStringLiteral("   ") + ProductName() + QStringLiteral(" Vers.: ") + VersionText();
}

QString AboutBuildLine()
{
    // The company and the build number are separated by two blanks, a middle dot and two more
    // blanks.
    return CompanyName() + QStringLiteral("  ·  Build ") + BuildText();
}

QString AboutCreditLine()
{
    return QStringLiteral("© ") + CompanyName();
}

QString MakerWebAddress() { return QStringLiteral("www.quorvin.de"); }
QString MakerMailAddress() { return QStringLiteral("info@quorvin.de"); }
QString SupportMailAddress() { return QStringLiteral("support@quorvin.de"); }

QString SupportMailSubject()
{
    return ProductName() + QStringLiteral(" Version:") + VersionText() + QStringLiteral(" Build: ") + BuildText();
}

QString SupportMailBody()
{
    // Two CR LF line ends, so the writer starts below an empty line.
    return QStringLiteral("Sehr geehrte Damen und Herren,\r\n\r\n");
}
