// The target-drive lines: the drive as the volume's mount point, total and available
// space in whole megabytes (a half to the even neighbour) grouped as the locale groups
// thousands, English or German, and the German lines with 0 MB for a failed query.
#include "partora/split/targetdrive.h"

#include <QTest>

namespace {

constexpr qint64 MiB = 1024 * 1024;

VolumeInfo volume(const QString &drive, qint64 total, qint64 available)
{
    VolumeInfo info;
    info.valid = true;
    info.drive = drive;
    info.totalBytes = total;
    info.availableBytes = available;
    info.freeBytes = total; // never shown: the user's own room is
    return info;
}

} // namespace

class TestTargetDrive : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void TestTargetDrive::lines_data()
{
    QTest::addColumn<VolumeInfo>("volume");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("freeSpace");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("English, 8 GiB")
        << volume("/home", 8192 * MiB, 81234 * MiB / 10) << Language::English << english
        << "Size drive (/home) 8,192 MB" << "Freespace drive (/home) 8,123 MB";
    QTest::newRow("German, grouped the German way")
        << volume("/", 258020 * MiB, 75015 * MiB) << Language::German << german
        << "Größe von Laufwerk (/) 258.020 MB" << "verfügbarer Platz auf Laufwerk (/) 75.015 MB";
    QTest::newRow("halves to the even neighbour")
        << volume("/mnt/stick", 5 * MiB / 2, 7 * MiB / 2) << Language::English << english
        << "Size drive (/mnt/stick) 2 MB" << "Freespace drive (/mnt/stick) 4 MB";
    QTest::newRow("C locale still groups")
        << volume("/", 12345 * MiB, 0) << Language::English << QLocale::c()
        << "Size drive (/) 12,345 MB" << "Freespace drive (/) 0 MB";
    QTest::newRow("failed query, English") << VolumeInfo() << Language::English << english
                                           << "Größe von Laufwerk () 0 MB" << "verfügbarer Platz auf Laufwerk () 0 MB";
    QTest::newRow("failed query, German") << VolumeInfo() << Language::German << german
                                          << "Größe von Laufwerk () 0 MB" << "verfügbarer Platz auf Laufwerk () 0 MB";
}

void TestTargetDrive::lines()
{
    QFETCH(VolumeInfo, volume);
    QFETCH(Language, language);
    QFETCH(QLocale, locale);
    const TargetDriveLines lines = TargetDriveLinesFor(volume, language, locale);
    QTEST(lines.size, "size");
    QTEST(lines.freeSpace, "freeSpace");
}

QTEST_APPLESS_MAIN(TestTargetDrive)
#include "tst_targetdrive.moc"
