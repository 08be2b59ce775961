// The addresses handed to the desktop for the maker's web page and for a new mail
// message. They are built exactly as written: nothing is escaped or encoded here.
#pragma once

#include "partora/services/language.h"

#include <QString>

// The address with "http://" in front unless it begins with exactly that (letter case counts).
QString WebPageAddress(const QString &address);

// Adds parameter to a query: "?" + parameter for an empty query, else "&" + parameter.
void AppendQueryParameter(QString &query, const QString &parameter);

// "mailto:" + address, then "subject=…" and "body=…" as query parameters where not empty.
QString MailMessageAddress(const QString &address, const QString &subject, const QString &body);


// What the user is told when the desktop has no program that opens address (no browser,
// no mail program): the address in full, so that it can be copied from the message.
QString AddressNotOpenedMessage(const QString &address, Language language);
