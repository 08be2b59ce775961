// What `cmake --install` put into a fresh prefix, used the way the desktop, Qt Designer
// and Partora use it: the Designer plugins load from the plugin folder, the program
// finds its help and the gradient label beside itself, and the desktop entry, metainfo
// and icons pass the desktop's own checks.
#include "platform/controlhost.h"
#include "platform/userstore.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QImage>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// The prefix that cmake --install filled; every path checked below is resolved against it.
const QString Prefix = QStringLiteral(INSTALL_PREFIX);
const QString AppId = QStringLiteral(PARTORA_APP_ID);

QString installed(const QString &path)
{
    // Relative paths are joined to the prefix; an absolute path is returned by QDir::filePath
    // unchanged.
    return QDir(Prefix).filePath(path);
}

QString programFolder()
{
    return installed(QStringLiteral(PARTORA_INSTALL_DIR));
}

} // namespace

class TestInstalledFiles : public QObject
{
    Q_OBJECT

private slots:
    void designerPluginLoads_data();
    void designerPluginLoads();
    void designerPluginFolderIsQtsBelowItsPrefix();
    void programStartsFromItsFolder();
    void helpFileBesideTheProgram_data();
    void helpFileBesideTheProgram();
    void programFindsTheGradientLabel();
    void desktopMetadataValidates_data();
    void desktopMetadataValidates();
    void desktopEntryNamesTheInstalledIcon();
    void iconInEverySize_data();
    void iconInEverySize();
    void scalableIcon();
};

void TestInstalledFiles::designerPluginLoads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("control");
    QTest::newRow("Kestin") << QStringLiteral(KESTIN_DESIGNER_PLUGIN) << QStringLiteral("roTextBox");
    QTest::newRow("Lumivane") << QStringLiteral(LUMIVANE_DESIGNER_PLUGIN) << QStringLiteral("Lumiframe");
}

void TestInstalledFiles::designerPluginLoads()
{
    QFETCH(QString, file);
    QFETCH(QString, control);
    QPluginLoader loader(QDir(installed(QStringLiteral(DESIGNER_PLUGIN_INSTALL_DIR))).filePath(file));
    // instance() yields null when the file fails to load or holds no plugin, and the cast yields
    // null when the plugin is not a Designer widget; errorString then says why.
    auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    // The plugin's name may carry a namespace, so only its end must be the control's name.
    QVERIFY2(plugin->name().endsWith(control), qPrintable(plugin->name()));

    QWidget form;
    QWidget *placed = plugin->createWidget(&form);
    QVERIFY(placed);
    // The created widget's class name must equal the plugin's full name, as in
    // "Kestin::roTextBox".
    QCOMPARE(QString::fromLatin1(placed->metaObject()->className()), plugin->name());
}

void TestInstalledFiles::designerPluginFolderIsQtsBelowItsPrefix()
{
    // Installed into Qt's own prefix, the plugins land where Qt Designer looks.
    const QString folder = QStringLiteral(DESIGNER_PLUGIN_INSTALL_DIR);
    // The folder must be relative, or joining it to Qt's prefix below would be meaningless.
    QVERIFY2(QDir::isRelativePath(folder), qPrintable(folder));
    // Both sides are cleaned so doubled or trailing separators do not make equal folders compare
    // unequal.
    QCOMPARE(QDir::cleanPath(QLibraryInfo::path(QLibraryInfo::PrefixPath) + u'/' + folder),
             QDir::cleanPath(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/designer")));
}

void TestInstalledFiles::programStartsFromItsFolder()
{
    const QFileInfo command(installed(QStringLiteral(BIN_INSTALL_DIR "/partora")));
    // The command in the binary folder is a symbolic link, and its canonical path must end at the
    // program inside the program folder.
    QVERIFY(command.isSymLink());
    QVERIFY(command.isExecutable());
    QCOMPARE(command.canonicalFilePath(), QFileInfo(programFolder() + QStringLiteral("/partora")).canonicalFilePath());
}

void TestInstalledFiles::helpFileBesideTheProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("German help") << QStringLiteral("HelpFileGer.qch");
    QTest::newRow("English help") << QStringLiteral("HelpFileEng.qch");
    QTest::newRow("gradient label's help") << QStringLiteral("Lumivax.qch");
}

void TestInstalledFiles::helpFileBesideTheProgram()
{
    QFETCH(QString, name);
    const QString path = QDir(programFolder()).filePath(name);
    // Reading the namespace out of the file shows a help file is there; an empty namespace fails
    // the row and prints its path.
    QVERIFY2(!QHelpEngineCore::namespaceName(path).isEmpty(), qPrintable(path));
}

void TestInstalledFiles::programFindsTheGradientLabel()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The user store lives in a temporary folder, so the test does not read or change the real
    // user's settings; the program folder is passed as the place to search.
    const ControlHost host(UserStore(home.filePath(QStringLiteral("user.reg"))), {programFolder()});
    const QString identifier = QStringLiteral("Lumivax.Lumiframe");
    // The library for the identifier has to be found under the program folder itself.
    QVERIFY(host.libraryPath(identifier).startsWith(programFolder()));

    QWidget form;
    const ControlOrError created = host.createControl(identifier, &form);
    QVERIFY2(!created.error, created.error ? qPrintable(created.error->description) : "");
    // The control created from the identifier must be the gradient label's class.
    QCOMPARE(created.control->metaObject()->className(), "Lumivane::Lumiframe");
}

void TestInstalledFiles::desktopMetadataValidates_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << QStringLiteral("desktop-file-validate")
        << QStringList{installed(QStringLiteral(DATA_INSTALL_DIR "/applications/") + AppId + QStringLiteral(".desktop"))};
    QTest::newRow("metainfo")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                       installed(QStringLiteral(DATA_INSTALL_DIR "/metainfo/") + AppId + QStringLiteral(".metainfo.xml"))};
}

void TestInstalledFiles::desktopMetadataValidates()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(validator);
    if (program.isEmpty())
        QSKIP(qPrintable(validator + QStringLiteral(" is not installed (scripts/install-deps installs it)")));
    QVERIFY(QFileInfo::exists(arguments.last()));
    QProcess process;
    // Merging both channels puts all the validator's complaints into the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished uses its default limit of thirty seconds.
    QVERIFY(process.waitForFinished());
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
}

void TestInstalledFiles::desktopEntryNamesTheInstalledIcon()
{
    QFile entry(installed(QStringLiteral(DATA_INSTALL_DIR "/applications/") + AppId + QStringLiteral(".desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> lines = entry.readAll().split('\n');
    // The Icon line names the application ID alone, with no path or extension, matching the icon
    // files installed under that name.
    QVERIFY(lines.contains("Icon=" + AppId.toUtf8()));
    // A file manager hands a join script it opens with Partora to the program.
    QVERIFY(lines.contains("Exec=partora %f"));
    // The line must match exactly, including the trailing semicolon.
    QVERIFY(lines.contains("MimeType=application/x-bat;application/x-msdos-program;"));
    // Offered for batch files, never made their default program.
    QVERIFY(!QFile::exists(installed(QStringLiteral(DATA_INSTALL_DIR "/applications/mimeapps.list"))));
}

void TestInstalledFiles::iconInEverySize_data()
{
    QTest::addColumn<int>("size");
    // Each size becomes one row, named for example "16 pixels".
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d pixels", size) << size;
}

void TestInstalledFiles::iconInEverySize()
{
    QFETCH(int, size);
    const QImage icon(installed(QStringLiteral(DATA_INSTALL_DIR "/icons/hicolor/%1x%1/apps/").arg(size)) + AppId
                      + QStringLiteral(".png"));
    QCOMPARE(icon.size(), QSize(size, size));
    // Each PNG must be square at its size and carry an alpha channel.
    QVERIFY(icon.hasAlphaChannel());
}

void TestInstalledFiles::scalableIcon()
{
    QFile icon(installed(QStringLiteral(DATA_INSTALL_DIR "/icons/hicolor/scalable/apps/") + AppId + QStringLiteral(".svg")));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    // The scalable icon only has to open and contain an "<svg" tag.
    QVERIFY(icon.readAll().contains("<svg"));
}

QTEST_MAIN(TestInstalledFiles)
#include "tst_installedfiles.moc"
