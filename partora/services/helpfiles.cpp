// Choosing the help file of a language.
#include "partora/services/helpfiles.h"

#include "partora/services/language.h"

#include <QCoreApplication>
#include <QDir>

QString HelpFilePathIn(const QString &programFolder, int language)
{
    QString name;
    if (language == LanguageGerman)
        name = QStringLiteral("HelpFileGer.qch");
    else if (language == LanguageEnglish)
        name = QStringLiteral("HelpFileEng.qch");
    else
        return {};
    return QDir::toNativeSeparators(programFolder + u'/' + name);
}

QString HelpFilePath()
{
    return HelpFilePathIn(QCoreApplication::applicationDirPath(), gLanguage);
}
