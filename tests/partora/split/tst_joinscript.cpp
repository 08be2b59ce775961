// The join scripts run by a real Windows command interpreter — Wine's cmd, started as
// a double click in the file manager would start it — on real pieces: the joined file
// must be the source byte for byte, and the delete lines must remove the pieces and the
// script only after a join that succeeded, and nothing else in the folder.
// Wine runs with a German locale, so its cmd reads the scripts in code page 850. It does
// not honour "chcp", so scripts for other code pages are checked by their bytes
// elsewhere. Run as root, it runs as an ordinary user (see wine.sh), for whom a
// read-only file is read-only.
#include "partora/services/language.h"
#include "partora/split/piecewriter.h"
#include "tests/partora/split/foldersnapshot.h"
#include "tests/support/files.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

namespace {

const QString WineFolder = QStringLiteral(WINE_FOLDER);

QByteArray sourceBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 256) & 0xff);
    return data;
}

// Files that share the join folder with the pieces and must outlive every join.
const QMap<QString, QByteArray> Unrelated = {
    {QStringLiteral("report.03.txt"), "a report"},
    {QStringLiteral("other.bat"), "@echo another script\r\n"},
    {QStringLiteral("backup.05"), "an earlier backup"},
};

} // namespace

class TestJoinScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void joinsByteForByte_data();
    void joinsByteForByte();
    void failedJoinDeletesNothing();
    void readOnlyTargetOfSameLengthDeletesNothing();

private:
    // Splits a source of the given name and length in the split folder, then moves the
    // pieces and the script, without the source, to the join folder beside unrelated files.
    void splitIntoJoinFolder(const QString &sourceName, const QByteArray &data, int pieceSize, bool deleteFlag);
    // Runs the script in the join folder; false when Wine could not run it.
    bool runScript(const QString &scriptName);

    // Hands the test's folder to the user Wine runs as, where that is not this process's.
    void giveToWineUser();

    QProcessEnvironment m_wine;
    std::optional<uid_t> m_wineUser;
    gid_t m_wineGroup = 0;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_joinFolder;
};

void TestJoinScript::initTestCase()
{
    if (QFileInfo::exists(WineFolder + QStringLiteral("/unavailable")))
        QSKIP(qPrintable(QStringLiteral("no Wine to run the scripts in: ")
                         + QString::fromUtf8(readFile(WineFolder + QStringLiteral("/unavailable"))).trimmed()));
    if (!QFileInfo::exists(WineFolder + QStringLiteral("/ready")))
        QSKIP("Wine has not been started for this run; run the test through ctest, whose wine_start test starts it");
    const QString root = QString::fromUtf8(readFile(WineFolder + QStringLiteral("/root"))).trimmed();
    const QStringList runAs = QString::fromUtf8(readFile(WineFolder + QStringLiteral("/runas"))).split(u' ', Qt::SkipEmptyParts);
    if (runAs.size() == 2) {
        m_wineUser = runAs[0].trimmed().toUInt();
        m_wineGroup = runAs[1].trimmed().toUInt();
    }
    m_wine = QProcessEnvironment::systemEnvironment();
    m_wine.insert(QStringLiteral("WINEPREFIX"), root + QStringLiteral("/prefix"));
    m_wine.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    m_wine.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    m_wine.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // A German locale gives Wine's cmd the OEM code page 850.
    m_wine.insert(QStringLiteral("LOCPATH"), root + QStringLiteral("/locale"));
    m_wine.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    m_wine.remove(QStringLiteral("DISPLAY"));
    m_wine.remove(QStringLiteral("WAYLAND_DISPLAY"));
}

void TestJoinScript::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("split")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("join")));
    m_joinFolder = m_dir->filePath(QStringLiteral("join/"));
}

void TestJoinScript::splitIntoJoinFolder(const QString &sourceName, const QByteArray &data, int pieceSize,
                                         bool deleteFlag)
{
    const QString splitFolder = m_dir->filePath(QStringLiteral("split/"));
    QVERIFY(writeFile(splitFolder + sourceName, data));
    SplitObserver silent;
    QCOMPARE(WritePiecesAndScript(splitFolder + sourceName, data.size(), pieceSize, deleteFlag, Language::German, silent),
             std::nullopt);
    QVERIFY(QFile::remove(splitFolder + sourceName));
    for (const QString &name : QDir(splitFolder).entryList(QDir::Files))
        QVERIFY(QFile::rename(splitFolder + name, m_joinFolder + name));
    for (auto it = Unrelated.cbegin(); it != Unrelated.cend(); ++it)
        QVERIFY(writeFile(m_joinFolder + it.key(), it.value()));
}

bool TestJoinScript::runScript(const QString &scriptName)
{
    giveToWineUser();
    // "start" opens the script as the file manager does, quoting its name for cmd, and
    // runs it in its own folder.
    QStringList command{QStringLiteral("wine"), QStringLiteral("start"), QStringLiteral("/wait"),
                        QStringLiteral("/unix"), m_joinFolder + scriptName};
    if (m_wineUser)
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(*m_wineUser),
                              QStringLiteral("--regid=%1").arg(m_wineGroup), QStringLiteral("--clear-groups")}
                  + command;
    QProcess wine;
    wine.setProcessEnvironment(m_wine);
    wine.setWorkingDirectory(m_joinFolder);
    wine.start(command.takeFirst(), command);
    if (!wine.waitForFinished(120000)) {
        wine.kill();
        wine.waitForFinished();
        return false;
    }
    return wine.exitStatus() == QProcess::NormalExit;
}

void TestJoinScript::giveToWineUser()
{
    if (!m_wineUser)
        return;
    QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths{m_dir->path()};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths)
        QVERIFY(::lchown(QFile::encodeName(path).constData(), *m_wineUser, m_wineGroup) == 0);
}

void TestJoinScript::joinsByteForByte_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("deleteFlag");

    QTest::newRow("plus in the name") << "a+b.avi" << 2500 << 1000 << false;
    QTest::newRow("umlauts, in code page 850") << QStringLiteral("Grüße.dat") << 2500 << 1000 << false;
    QTest::newRow("letters of code page 850 only, after switching to it")
        << QStringLiteral("øre.avi") << 2500 << 1000 << true;
    QTest::newRow("blank and interpreter characters") << "my film (1);x=y,^z&.100%" << 2500 << 1000 << true;
    QTest::newRow("90 characters, 106 pieces: continued lines")
        << QString(86, u'n') + QStringLiteral(".avi") << 106 * 100 - 37 << 100 << true;
    QTest::newRow("delete flag: the pieces and the script go, nothing else")
        << "film.avi" << 2'621'440 << 1'048'576 << true;
}

void TestJoinScript::joinsByteForByte()
{
    QFETCH(QString, sourceName);
    QFETCH(int, length);
    QFETCH(int, pieceSize);
    QFETCH(bool, deleteFlag);
    const QByteArray data = sourceBytes(length);
    splitIntoJoinFolder(sourceName, data, pieceSize, deleteFlag);
    const QStringList split = QDir(m_joinFolder).entryList(QDir::Files);

    QVERIFY(runScript(PieceBaseName(sourceName) + QStringLiteral("bat")));

    QCOMPARE(readFile(m_joinFolder + sourceName), data);
    QStringList expected = deleteFlag ? Unrelated.keys() : split;
    expected << sourceName;
    expected.sort();
    QStringList left = QDir(m_joinFolder).entryList(QDir::Files);
    left.sort();
    QCOMPARE(left, expected);
    for (auto it = Unrelated.cbegin(); it != Unrelated.cend(); ++it)
        QCOMPARE(readFile(m_joinFolder + it.key()), it.value());
}

void TestJoinScript::failedJoinDeletesNothing()
{
    splitIntoJoinFolder(QStringLiteral("film.avi"), sourceBytes(2500), 1000, true);
    QVERIFY(QFile::remove(m_joinFolder + QStringLiteral("film.002")));
    auto before = FolderSnapshot(m_joinFolder);

    QVERIFY(runScript(QStringLiteral("film.bat")));

    // copy passes over the missing piece; the size check stops the script before any del.
    auto after = FolderSnapshot(m_joinFolder);
    QVERIFY(after.remove(QStringLiteral("film.avi")));
    QCOMPARE(after, before);
}

// An older file of the source's name and length that the copy cannot overwrite stays
// as it was; the script stops at the failed copy, before its length check would take
// that file for the join, and so deletes nothing.
void TestJoinScript::readOnlyTargetOfSameLengthDeletesNothing()
{
    if (::geteuid() == 0 && !m_wineUser)
        QSKIP("Wine runs as root here, for whom no file is read-only");
    const QByteArray data = sourceBytes(2500);
    splitIntoJoinFolder(QStringLiteral("film.avi"), data, 1000, true);
    const QString target = m_joinFolder + QStringLiteral("film.avi");
    QVERIFY(writeFile(target, QByteArray(data.size(), 'o')));
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const auto before = FolderSnapshot(m_joinFolder);

    QVERIFY(runScript(QStringLiteral("film.bat")));

    QCOMPARE(FolderSnapshot(m_joinFolder), before);
}

QTEST_GUILESS_MAIN(TestJoinScript)
#include "tst_joinscript.moc"
