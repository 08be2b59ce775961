// What the About box says and where its links lead: the vertical title with product and
// version, the build line, the credit line, the maker's web and mail addresses, and the
// support mail that the mail link starts, with product, version and build in its subject.
#pragma once

#include <QString>

QString AboutTitleCaption();   // "   PARTORA Vers.: 2.0.1"
QString AboutBuildLine();      // the company and the build number
QString AboutCreditLine();
QString MakerWebAddress();     // as shown, without "http://"
QString MakerMailAddress();    // as shown
QString SupportMailAddress();  // where the mail link writes to
QString SupportMailSubject();  // "PARTORA Version:2.0.1 Build: 1201"
QString SupportMailBody();     // the German salutation and an empty line, in both languages
