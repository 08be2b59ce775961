/*
 * Builds the refusals that stop a split before anything is written, each a RuntimeError numbered
 * SplitRefused with a text in the caller's language. RefuseUnsafeNames checks the source path and
 * the names derived from it against the script's character rules and the Windows naming rules.
 * RefuseOverwritingSource compares the script and each piece with the source through FileIdentity.
 * NameLongForWindows only reports a long name and refuses nothing.
 */
#include "partora/split/splitsafety.h"

#include "partora/split/piecenames.h"
#include "partora/split/rejoinscript.h"
#include "partora/split/splittexts.h"
#include "partora/split/windowsnames.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

RuntimeError refusal(const QString &description)
{
    return {SplitRefused, description};
}

// What makes two files of one folder one file: a name that Windows reads alike, and on
// systems with inodes the same device and inode.
class FileIdentity
{
public:
    // stat follows symbolic links, so a link at a piece's name yields the source's device and
    // inode. When stat fails, or on Windows, m_known stays false and only the names are compared.
    explicit FileIdentity(const QString &path)
        : m_path(path)
    {
#ifndef Q_OS_WIN
        struct stat info;
        m_known = ::stat(QFile::encodeName(path).constData(), &info) == 0;
        if (m_known) {
            m_device = info.st_dev;
            m_inode = info.st_ino;
        }
#endif
    }

    bool operator==(const FileIdentity &other) const
    {
        // Only file names are compared, not folders. This holds because the pieces and the script
        // are created beside the source.
        if (SameNameOnWindows(FileNameOf(m_path), FileNameOf(other.m_path)))
            return true;
        return m_known && other.m_known && m_device == other.m_device && m_inode == other.m_inode;
    }

private:
    QString m_path;
    bool m_known = false;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
};

} // namespace

std::optional<RuntimeError> RefuseUnsafeNames(const QString &sourcePath, Language language)
{
    // This runs first because every later check works on names derived from this path.
    if (!RoundTripsThroughFileSystem(sourcePath))
        return refusal(WindowsNameRefusal(sourcePath, FileNameOf(sourcePath), NameProblem::NotInFileSystemEncoding,
                                          language));
    const QString baseName = PieceBaseName(sourcePath);
    const QString scriptName = FileNameOf(ScriptName(baseName));
    // Every piece name differs from the first only in its digits.
    const QStringList names = {FileNameOf(sourcePath), FileNameOf(PieceName(baseName, 1)), scriptName};
    for (const QString &name : names) {
        if (const auto character = UnsafeScriptCharacter(name))
            return refusal(UnsafeNameRefusal(sourcePath, name, *character, language));
    }
    // The rules run in this order over the source's, first piece's and script's names. A name that
    // breaks several rules is reported by the first one it breaks.
    for (const QString &name : names) {
        if (EndsInBlankOrDot(name))
            return refusal(WindowsNameRefusal(sourcePath, name, NameProblem::EndsInBlankOrDot, language));
        if (IsWindowsDeviceName(name))
            return refusal(WindowsNameRefusal(sourcePath, name, NameProblem::DeviceName, language));
    }
    if (scriptName.contains(u'%'))
        return refusal(WindowsNameRefusal(sourcePath, scriptName, NameProblem::PercentInScriptName, language));
    return std::nullopt;
}

std::optional<RuntimeError> RefuseOverwritingSource(const QString &sourcePath, qint64 pieceCount, Language language)
{
    const FileIdentity source(sourcePath);
    const QString baseName = PieceBaseName(sourcePath);
    const QString scriptName = ScriptName(baseName);
    // The script is checked before the pieces, so when both would match the source the refusal
    // names the script.
    if (FileIdentity(scriptName) == source)
        return refusal(SameFileRefusal(sourcePath, scriptName, true, language));
    // Each piece from 1 to pieceCount is checked, each costing one stat call outside Windows.
    for (qint64 n = 1; n <= pieceCount; ++n) {
        const QString pieceName = PieceName(baseName, n);
        if (FileIdentity(pieceName) == source)
            return refusal(SameFileRefusal(sourcePath, pieceName, false, language));
    }
    return std::nullopt;
}

std::optional<QString> NameLongForWindows(const QString &sourcePath, qint64 pieceCount)
{
    const QString baseName = PieceBaseName(sourcePath);
    QString longest;
    // The last piece stands for all pieces. When names are equally long, the strict comparison
    // keeps the earlier one, so the source's name wins a tie.
    for (const QString &path : {sourcePath, PieceName(baseName, pieceCount), ScriptName(baseName)}) {
        const QString name = FileNameOf(path);
        if (name.size() > longest.size())
            longest = name;
    }
    if (!LongForWindowsPath(longest))
        return std::nullopt;
    return longest;
}
