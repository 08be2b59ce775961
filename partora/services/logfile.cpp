#include "partora/services/logfile.h"

#include "partora/services/operatingsystem.h"
#include "partora/services/productinfo.h"
#include "partora/services/programsettings.h"
#include "partora/services/showntext.h"
#include "platform/rounding.h"
#include "platform/tempfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>
#include <tuple>

namespace {

// The stored log folder, or the default one, which is then stored for next time.
QString LogFolderStoringDefault()
{
    QString folder = StoredLogFolder();
    if (folder.isEmpty()) {
        folder = DefaultLogFolder();
        ProgramSettings().setLogFolder(folder);
    }
    return folder;
}

// The default folder is ours to create with every folder on its way, for the user only.
// A folder the user chose is created one level deep, its parent must be there already.
bool MakeLogFolder(const QString &folder)
{
    return folder == DefaultLogFolder() ? MakePrivateFolder(folder) : QDir().mkdir(folder);
}

// Removes the time-zone fields from a QDateTime format, with the blanks before them.
QString WithoutTimeZone(QString format)
{
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    return format.remove(zone).trimmed();
}

} // namespace

QString StoredLogFolder()
{
    return ProgramSettings().logFolder();
}

QString DefaultLogFolder()
{
#ifdef Q_OS_WIN
    return TempFolder(); // the user's own there
#else
    // Not the shared temporary folder: there another user could read which files were
    // split, or put a link in the log's place.
    return QDir::toNativeSeparators(UserStateFolder() + QStringLiteral("/Quorvin/Partora"));
#endif
}

QString LogFilePathIn(const QString &folder)
{
    return folder + QDir::separator() + QStringLiteral("$$$Partora.log");
}

QString LogTimeStamp(const QDateTime &when, const QLocale &locale)
{
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QStringLiteral("yyyy")))
        dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    const QString timeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return locale.toString(when.date(), dateFormat) + u' ' + locale.toString(when.time(), timeFormat);
}

void RunLog::writeLine(const QString &text)
{
    const QString folder = LogFolderStoringDefault();
    const QString path = LogFilePathIn(folder);
    if (!m_openTried) {
        m_openTried = true;
        if (folder == DefaultLogFolder())
            MakeLogFolder(folder); // whether it worked, the open tells
        // A log that cannot be opened stays closed for the run. Nobody is asked, but a
        // link or a stranger's file in its place is worth a word to whoever looks.
        m_openError = m_file.open(path);
        if (m_openError)
            qWarning("%s", qPrintable(m_openError->description));
    }
    if (!m_file.isOpen())
        return;
    // Names and messages from outside cannot break the line: every line is one the program wrote.
    const QString line =
        LogTimeStamp(QDateTime::currentDateTime()) + u'\t' + ShownText(text) + QStringLiteral("\r\n");
    // A full disk loses the line, never the program; the next line starts afresh.
    std::ignore = m_file.appendLine(line.toLocal8Bit());
}

void RunLog::writeStart()
{
    const QString folder = LogFolderStoringDefault();
    writeLine(ProductName() + QStringLiteral(" Version:") + VersionText() + QStringLiteral(" Build:") + BuildText()
              + QStringLiteral(" gestartet"));
    writeLine(QString(44, u'-'));
    writeLine(QStringLiteral("Betriebssystem: ") + OperatingSystemName());
    writeLine(QStringLiteral("Logfile wird nach: ") + folder + QStringLiteral(" geschrieben"));
}

void RunLog::writeEnd()
{
    // The size is that of the log in the folder stored now, which a change of the log
    // folder during the run may have made a file other than the one written to.
    const QString path = LogFilePathIn(StoredLogFolder());
    const QFileInfo file(path);
    const qint64 bytes = file.exists() ? file.size() : 0;
    const qint16 kilobytes = roundHalfEvenTo<qint16>(bytes / 1024.0).value_or(0);
    writeLine(QStringLiteral("Das Logfile (") + path + QStringLiteral(") hat eine Groesse von: ")
              + QString::number(kilobytes) + QStringLiteral(" KB!"));
    writeLine(QStringLiteral("Fertig mit Aufraeumen!"));
    writeLine(QStringLiteral("Anwendung: ") + ProductName() + QStringLiteral(" beendet!"));
    writeLine(QString(29, u'-'));
}

void RunLog::ensureFolder()
{
    QString folder = StoredLogFolder();
    if (folder.isEmpty())
        folder = DefaultLogFolder();
    if (QFileInfo(folder).isDir())
        return;
    MakeLogFolder(folder); // whether it worked, the next open of the log will tell
    writeLine(QStringLiteral("Verzeichnis: ") + folder + QStringLiteral(" fuer Logfiles fehlt!"));
    writeLine(QStringLiteral("Verzeichnis: ") + folder + QStringLiteral(" fuer Logfile angelegt!"));
}

RunLog &TheRunLog()
{
    static RunLog log;
    return log;
}

void WriteLogLine(const QString &text) { TheRunLog().writeLine(text); }
void WriteLogStart() { TheRunLog().writeStart(); }
void WriteLogEnd() { TheRunLog().writeEnd(); }
void EnsureLogFolder() { TheRunLog().ensureFolder(); }

void EndProgram()
{
    WriteLogEnd();
    std::_Exit(EXIT_SUCCESS);
}
