#include "partora/split/windowsnames.h"

#include <QFile>
#include <QStringList>

namespace {

// The name as Windows compares it.
QString windowsKey(const QString &fileName)
{
    qsizetype end = fileName.size();
    while (end > 0 && (fileName[end - 1] == u' ' || fileName[end - 1] == u'.'))
        --end;
    return fileName.left(end).toCaseFolded();
}

} // namespace

bool EndsInBlankOrDot(const QString &fileName)
{
    return fileName.endsWith(u' ') || fileName.endsWith(u'.');
}

bool IsWindowsDeviceName(const QString &fileName)
{
    // Windows reads the device in the part before the first dot, blanks at its end ignored.
    QString stem = fileName.section(u'.', 0, 0);
    while (stem.endsWith(u' '))
        stem.chop(1);
    stem = stem.toUpper();
    static const QStringList plainDevices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                             QStringLiteral("NUL"), QStringLiteral("CONIN$"),
                                             QStringLiteral("CONOUT$")};
    if (plainDevices.contains(stem))
        return true;
    // COM and LPT with a digit 1 to 9, or with the superscript one, two or three that
    // Windows reserves as well.
    static const QString portDigits = QStringLiteral("123456789\u00B9\u00B2\u00B3");
    return stem.size() == 4 && (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT")))
           && portDigits.contains(stem[3]);
}

bool SameNameOnWindows(const QString &fileName, const QString &otherName)
{
    return windowsKey(fileName) == windowsKey(otherName);
}

bool RoundTripsThroughFileSystem(const QString &path)
{
    // A replacement character is what decoding leaves for bytes it could not read; the
    // name it stands in may hold any bytes, so the file cannot be named safely.
    return !path.contains(QChar::ReplacementCharacter) && QFile::decodeName(QFile::encodeName(path)) == path;
}

bool LongForWindowsPath(const QString &fileName)
{
    constexpr qsizetype MaxPath = 260; // with the closing NUL
    const qsizetype shortFolder = QStringLiteral("C:\\Users\\Public\\").size();
    return shortFolder + fileName.size() + 1 > MaxPath;
}
