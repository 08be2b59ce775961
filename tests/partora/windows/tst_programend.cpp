// What ends the program, each in a process of its own: the Exit button stores the
// window's position and the Exit menu entry does not; a second instance is told that
// one is running and ends, while the first keeps running. And what starts it: the
// program started with a join script, as a file manager opens one, joins its pieces.
#include "partora/services/language.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/split/piecewriter.h"
#include "platform/twips.h"
#include "tests/partora/windows/windowtesting.h"

#include <QDir>
#include <QProcess>

using namespace WindowTesting;

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exitButtonStoresThePositionExitMenuDoesNot();
    void secondInstanceEnds();
    void startedWithAJoinScriptJoinsIt();

private:
    // Runs the host with arguments to its end; its standard output.
    QString runHost(const QStringList &arguments, int *exitCode = nullptr);
    QProcessEnvironment environment() const;

    std::unique_ptr<QTemporaryDir> m_user;
};

void TestProgramEnd::init()
{
    m_user = makeUserFolders();
    QVERIFY(m_user);
    // The test reads the same store as the host.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user->filePath(QStringLiteral("config"))));
}

QProcessEnvironment TestProgramEnd::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_user->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TMPDIR"), m_user->filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_user->filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_user->filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_user->filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString TestProgramEnd::runHost(const QStringList &arguments, int *exitCode)
{
    QProcess host;
    host.setProcessEnvironment(environment());
    host.start(QStringLiteral(PARTORA_HOST), arguments);
    if (!host.waitForFinished(30000)) {
        host.kill();
        host.waitForFinished();
        return QStringLiteral("<did not end>");
    }
    if (exitCode)
        *exitCode = host.exitCode();
    return QString::fromLocal8Bit(host.readAllStandardOutput());
}

void TestProgramEnd::exitButtonStoresThePositionExitMenuDoesNot()
{
    int exitCode = -1;
    runHost({QStringLiteral("exit-button"), QStringLiteral("300"), QStringLiteral("200")}, &exitCode);
    QCOMPARE(exitCode, 0);
    auto stored = [] {
        return QPoint(RegReadNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::WindowLeft, -1),
                      RegReadNumber(RegistryRoot::CurrentUser, SettingsKey::Partora, SettingsValue::WindowTop, -1));
    };
    QCOMPARE(stored(), QPoint(pixelsToTwips(300, 96), pixelsToTwips(200, 96)));

    runHost({QStringLiteral("exit-menu"), QStringLiteral("40"), QStringLiteral("30")}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(stored(), QPoint(pixelsToTwips(300, 96), pixelsToTwips(200, 96)));

    // Both runs wrote their end records to the log in the user's own folder.
    const QStringList log = logTextsFrom(m_user->filePath(QStringLiteral("state/Quorvin/Partora/$$$Partora.log")), 0);
    QCOMPARE(log.count(QStringLiteral("Anwendung: PARTORA beendet!")), 2);
}

void TestProgramEnd::secondInstanceEnds()
{
    QProcess first;
    first.setProcessEnvironment(environment());
    first.start(QStringLiteral(PARTORA_HOST), {QStringLiteral("wait")});
    QVERIFY(first.waitForReadyRead(30000));
    QVERIFY(first.readAllStandardOutput().startsWith("running"));

    int exitCode = -1;
    const QString output =
        runHost({QStringLiteral("exit-menu"), QStringLiteral("0"), QStringLiteral("0")}, &exitCode);
    QCOMPARE(output, QStringLiteral("message: PARTORA|Es läuft bereits eine Instanz von PARTORA\n"));
    QCOMPARE(exitCode, 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();

    // The lock of a program that died is taken over by the next start.
    QCOMPARE(runHost({QStringLiteral("exit-menu"), QStringLiteral("0"), QStringLiteral("0")}),
             QStringLiteral("running\n"));
}

void TestProgramEnd::startedWithAJoinScriptJoinsIt()
{
    const QString folder = m_user->filePath(QStringLiteral("data/"));
    QVERIFY(QDir().mkpath(folder));
    QByteArray data(250'000, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 13 + i / 97);
    QVERIFY(writeFile(folder + QStringLiteral("film.avi"), data));
    SplitObserver silent;
    QCOMPARE(WritePiecesAndScript(folder + QStringLiteral("film.avi"), data.size(), 100'000, false, Language::German,
                                  silent),
             std::nullopt);
    QVERIFY(QFile::remove(folder + QStringLiteral("film.avi")));

    QProcess partora;
    partora.setProcessEnvironment(environment());
    partora.start(QStringLiteral(PARTORA_PROGRAM), {folder + QStringLiteral("film.bat")});
    QVERIFY(partora.waitForStarted());
    const bool joined = QTest::qWaitFor([&] { return readFile(folder + QStringLiteral("film.avi")) == data; }, 30000);
    partora.kill();
    partora.waitForFinished();

    QVERIFY(joined);
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             QStringList({"film.001", "film.002", "film.003", "film.avi", "film.bat"}));
}

QTEST_GUILESS_MAIN(TestProgramEnd)
#include "tst_programend.moc"
