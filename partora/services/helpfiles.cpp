// Choosing the help file of a language.
#include "partora/services/helpfiles.h"

#include "partora/services/language.h"

#include <QCoreApplication>
#include <QDir>

QString HelpFilePathIn(const QString &programFolder, Language language)
{
    const QString name = language == Language::German ? QStringLiteral("HelpFileGer.qch")
                                                       : QStringLiteral("HelpFileEng.qch");
    return QDir::toNativeSeparators(programFolder + u'/' + name);
}

QString HelpFilePath(Language language)
{
    return HelpFilePathIn(QCoreApplication::applicationDirPath(), language);
}
