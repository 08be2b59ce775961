// The free-space rule and its report in both languages.
#include "partora/split/freespace.h"

#include "partora/services/language.h"
#include "platform/rounding.h"

#include <QStringList>

namespace {

// Halves go to the even neighbour: 1536 bytes is 1.5 KB, giving 2, and 2560 bytes is 2.5 KB, also
// giving 2.
qint64 rounded(double value) { return static_cast<qint64>(roundHalfEven(value)); }

// Lines are joined with a line feed between them and none after the last.
QString lines(std::initializer_list<QString> texts) { return QStringList(texts).join(u'\n'); }

} // namespace

FreeSpaceCheck CheckFreeSpaceFor(const QString &drive, qint64 totalBytes, qint64 availableBytes,
                                 const QString &sourcePath, qint64 sourceLength, Language language)
{
    // The test compares rounded kilobytes, not bytes.
    const qint64 fileKB = rounded(sourceLength / 1024.0);
    const qint64 freeKB = rounded(availableBytes / 1024.0);
    // Free space must exceed the file by at least 1 KB after rounding: a 1,048,576-byte file (1024
    // KB) with 1,049,000 bytes free (1024.4, so 1024 KB) gives a difference of 0 and is refused.
    if (freeKB - fileKB > 0)
        return {true, {}, {}};

    // The MB figures are for the report only and are rounded the same way.
    const QString totalMB = QString::number(rounded(totalBytes / 1024.0 / 1024.0));
    const QString freeMB = QString::number(rounded(availableBytes / 1024.0 / 1024.0));
    // The file's size is reported in the same rounded KB the test used.
    const QString fileSize = QString::number(fileKB);
    FreeSpaceCheck refusal;
    // Any language other than German gets the English texts.
    if (language == Language::German) {
        refusal.logLine = QStringLiteral("Festplattenplatz von Laufwerk ") + drive + QStringLiteral(" (Gesamt: ")
                          + totalMB + QStringLiteral(" MB, noch verfuegbar: ") + freeMB
                          + QStringLiteral(" MB) ist nicht gross genug um ") + sourcePath + QStringLiteral(" zu spliten!");
        refusal.message = lines({QStringLiteral("Auf Laufwerk ") + drive + QStringLiteral(" steht nicht mehr genügend "),
                                 QStringLiteral("Speicherplatz zur Verfügung!"),
                                 QStringLiteral("Groesse von ") + drive + u' ' + totalMB + QStringLiteral(" MB"),
                                 QStringLiteral("noch frei ") + drive + u' ' + freeMB + QStringLiteral(" MB"),
                                 QStringLiteral("Groesse der zu teilenden Datei: ") + fileSize + QStringLiteral(" KB")});
    } else {
        refusal.logLine = QStringLiteral("freespace of drive ") + drive + QStringLiteral(" (Total: ") + totalMB
                          + QStringLiteral(" MB, Available: ") + freeMB + QStringLiteral(" MB) not possible to keep ")
                          + sourcePath;
        // The empty text makes a blank second line in the message.
        refusal.message = lines({QStringLiteral("Drive ") + drive + QStringLiteral(" out of freespace "), QString(),
                                 QStringLiteral("Size of ") + drive + u' ' + totalMB + QStringLiteral(" MB"),
                                 QStringLiteral("freespace ") + drive + u' ' + freeMB + QStringLiteral(" MB"),
                                 QStringLiteral("Size of the file you like to split: ") + fileSize + QStringLiteral(" KB")});
    }
    return refusal;
}
