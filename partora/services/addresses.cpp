// Building the web and mail addresses.
#include "partora/services/addresses.h"

QString WebPageAddress(const QString &address)
{
    static const QString prefix = QStringLiteral("http://");
    // The prefix is built once, on the first call.
    return address.startsWith(prefix, Qt::CaseSensitive) ? address : prefix + address;
}

void AppendQueryParameter(QString &query, const QString &parameter)
{
    // Only the emptiness of query chooses the separator: subject S and then body B give
    // "?subject=S&body=B".
    query += (query.isEmpty() ? u'?' : u'&') + parameter;
}

// With an empty subject and body, the result is "mailto:" plus the address alone. With only a
// body, the body becomes the first parameter and takes the "?".
QString MailMessageAddress(const QString &address, const QString &subject, const QString &body)
{
    QString query;
    if (!subject.isEmpty())
        AppendQueryParameter(query, QStringLiteral("subject=") + subject);
    if (!body.isEmpty())
        AppendQueryParameter(query, QStringLiteral("body=") + body);
    return QStringLiteral("mailto:") + address + query;
}

QString AddressNotOpenedMessage(const QString &address, Language language)
{
    // Only German picks the German text; any other language gets the English one.
    const QString text = language == Language::German
                             ? QStringLiteral("Die Adresse konnte nicht geöffnet werden, da kein Programm dafür "
                                              "eingerichtet ist:\n\n%1")
                             : QStringLiteral("The address could not be opened, as no program is set up for "
                                              "it:\n\n%1");
    return text.arg(address);
}
