// Choosing the help file of a language.
#include "partora/services/helpfiles.h"

#include "partora/services/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HelpFilePathIn(const QString &folder, Language language)
{
    const QString name = language == Language::German ? QStringLiteral("HelpFileGer.qch")
                                                       : QStringLiteral("HelpFileEng.qch");
    return QDir::toNativeSeparators(folder + u'/' + name);
}

QString HelpFolderOf(const QString &programFolder)
{
    // Both languages are built and installed together: one of them tells where.
    if (QFileInfo::exists(HelpFilePathIn(programFolder, Language::English)))
        return programFolder;
    // PARTORA_DATA_FROM_PROGRAM: the data folder as seen from the installed program's
    // folder (../../../share/partora below /usr/lib/<triplet>/partora).
    return QDir::cleanPath(programFolder + QStringLiteral("/" PARTORA_DATA_FROM_PROGRAM));
}

QString HelpFilePath(Language language)
{
    return HelpFilePathIn(HelpFolderOf(QCoreApplication::applicationDirPath()), language);
}
