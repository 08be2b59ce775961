// Building the target-drive lines.
#include "partora/split/targetdrive.h"

#include "platform/rounding.h"

namespace {

// "#,##0": whole megabytes, a half to the even neighbour, thousands always grouped.
QString megabytes(qint64 bytes, QLocale locale)
{
    // The locale arrives as a copy, so clearing OmitGroupSeparator here always groups thousands
    // without changing the caller's locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Bytes are divided by 1024 twice and rounded half to even. For example, 1,572,864,000 bytes
    // is exactly 1500 MB, which an English locale writes as "1,500 MB".
    return locale.toString(static_cast<qint64>(roundHalfEven(bytes / 1024.0 / 1024.0))) + QStringLiteral(" MB");
}

} // namespace

TargetDriveLines TargetDriveLinesFor(const VolumeInfo &volume, Language language, const QLocale &locale)
{
    const QString drive = QStringLiteral("(") + volume.drive + QStringLiteral(") ");
    // An invalid volume shows 0 MB for both the size and the free space.
    const QString total = megabytes(volume.valid ? volume.totalBytes : 0, locale);
    const QString available = megabytes(volume.valid ? volume.availableBytes : 0, locale);
    // Only a valid volume with English gives the English lines. Every other case falls through to
    // German.
    if (volume.valid && language == Language::English)
        return {QStringLiteral("Size drive ") + drive + total, QStringLiteral("Freespace drive ") + drive + available};
    return {QStringLiteral("Größe von Laufwerk ") + drive + total,
            QStringLiteral("verfügbarer Platz auf Laufwerk ") + drive + available};
}
