// The Debian packages as CPack builds them from this build tree: six packages with
// the product's version, the dependencies a fresh machine needs, each file in the
// package it belongs to and in no other, the libraries' shlibs entries, ldconfig
// trigger and Multi-Arch field, and what lintian says of them.
#include <QDir>
#include <QProcess>
#include <optional>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The product version from the build; each package's Version field, the exact own-package
// dependencies and the shlibs lines are compared against it.
const QString Version = QStringLiteral(PACKAGE_VERSION);

// Runs program with arguments: its standard output, or nothing when it failed (with
// what it said as a warning).
std::optional<QByteArray> run(const QString &program, const QStringList &arguments, const QString &folder = {})
{
    // Each call gets its own process, and run waits on it synchronously before returning.
    QProcess process;
    // An empty folder leaves the child in the test's own working directory.
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Building the packages compresses the whole install; well under a minute.
    if (!process.waitForFinished(5 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        // Both output channels of the failed program go to the warning, so the test log shows why
        // it failed.
        qWarning().noquote() << program << arguments.join(u' ') << "failed:\n"
                             << process.readAllStandardOutput() << process.readAllStandardError();
        // nullopt keeps a failed program apart from one that succeeded with empty output.
        return std::nullopt;
    }
    // Only standard output is returned; what a successful program printed on standard error is
    // dropped.
    return process.readAllStandardOutput();
}

// A path below the packaging prefix as dpkg-deb lists it.
QString packaged(const QString &path)
{
    // dpkg-deb lists archive paths from the root with a leading "./", so "bin/partora" becomes
    // "./usr/bin/partora", the form that files() returns.
    return QStringLiteral("./usr/") + path;
}

QByteArray dpkgDeb(const QStringList &arguments)
{
    // A failed call becomes an empty array, so the comparison after it fails on the value instead
    // of the test aborting here.
    return run(QStringLiteral("dpkg-deb"), arguments).value_or(QByteArray());
}

} // namespace

// Builds the packages once in initTestCase, then each slot inspects the .deb files with dpkg-deb
// or lintian.
class TestDebianPackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sixPackagesOfTheProductVersion();
    void package_data();
    void package();
    void noFileInTwoPackages();
    void librariesDeclareTheirShlibs_data();
    void librariesDeclareTheirShlibs();
    void controlFields_data();
    void controlFields();
    void librariesRunLdconfigByTrigger();
    void lintianFindsNoErrorOrWarning();

private:
    QString debFile(const QString &package) const;
    QStringList files(const QString &package) const;

    // The packages are built into this temporary folder, which is removed with them when the test
    // object is destroyed.
    QTemporaryDir m_folder;
    // Package names taken from the file names, in the alphabetical order initTestCase reads them.
    QStringList m_packages;
};

void TestDebianPackages::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // CPack runs in the build tree and -B sends the .deb files into the temporary folder; a failed
    // build ends the whole test here.
    QVERIFY(run(QStringLiteral(CPACK_COMMAND), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_folder.path()},
                QStringLiteral(BUILD_DIR)));
    // Sorting by name keeps m_packages alphabetical, which the exact list comparison in
    // sixPackagesOfTheProductVersion relies on; the part before the first underscore of
    // "libkestin2_<version>_<arch>.deb" is "libkestin2".
    for (const QString &deb : QDir(m_folder.path()).entryList({QStringLiteral("*.deb")}, QDir::Files, QDir::Name))
        m_packages.append(deb.section(u'_', 0, 0));
}

QString TestDebianPackages::debFile(const QString &package) const
{
    // Zero or several matching files give an empty path, so the dpkg-deb call on it fails and the
    // comparisons that use it fail too.
    const QStringList debs = QDir(m_folder.path()).entryList({package + QStringLiteral("_*.deb")}, QDir::Files);
    return debs.size() == 1 ? m_folder.filePath(debs.first()) : QString();
}

QStringList TestDebianPackages::files(const QString &package) const
{
    QStringList paths;
    // The listing is split at newlines; the empty line after the last newline is skipped below.
    const QList<QByteArray> lines = dpkgDeb({QStringLiteral("--contents"), debFile(package)}).split('\n');
    for (const QByteArray &line : lines) {
        // "-rw-r--r-- root/root 1234 2026-12-12 17:25 ./usr/bin/partora -> ../lib/…"
        const QString entry = QString::fromUtf8(line).section(QRegularExpression(QStringLiteral("\\s+")), 5);
        // Dropping the first five whitespace-separated fields (mode, owner, size, date, time)
        // leaves the path; directory entries end in '/' and are skipped.
        if (!entry.isEmpty() && !entry.endsWith(u'/'))
            paths.append(entry.section(QStringLiteral(" -> "), 0, 0));
    }
    // Symbolic links appear by their own path, since the text from " -> " onward is cut off.
    return paths;
}

void TestDebianPackages::sixPackagesOfTheProductVersion()
{
    // The list must match exactly, in alphabetical order, so an extra or missing package fails
    // here.
    QCOMPARE(m_packages, (QStringList{QStringLiteral("libkestin-dev"), QStringLiteral("libkestin2"),
                                      QStringLiteral("liblumivane-dev"), QStringLiteral("liblumivane2"),
                                      QStringLiteral("libquorvin-hosting-dev"), QStringLiteral("partora")}));
    for (const QString &package : std::as_const(m_packages)) {
        // The Version field ends in a newline, hence the trim before comparing.
        QCOMPARE(dpkgDeb({QStringLiteral("--field"), debFile(package), QStringLiteral("Version")}).trimmed(), Version.toUtf8());
    }
}

void TestDebianPackages::package_data()
{
    // The install folders are relative to /usr, because packaged() puts "./usr/" in front of every
    // expected path.
    const QString lib = QStringLiteral(LIBRARY_INSTALL_DIR "/");
    const QString designer = QStringLiteral(DESIGNER_PLUGIN_INSTALL_DIR "/");
    const QString program = QStringLiteral(PARTORA_INSTALL_DIR "/");
    const QString appId = QStringLiteral(PARTORA_APP_ID);
    const QString data = QStringLiteral("share/");
    // Dependencies between this product's own packages are pinned with " (= <Version>)" to exactly
    // the same version.
    const QString own = QStringLiteral(" (= ") + Version + u')';
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("dependencies");
    QTest::addColumn<QStringList>("contents");

    // The expected liblumivane.so.2 under the program folder has a path distinct from the one in
    // liblumivane2, so noFileInTwoPackages still holds.
    QTest::newRow("partora")
        << QStringLiteral("partora")
        << QStringList{QStringLiteral("liblumivane2") + own, QStringLiteral("libqt6widgets6"), QStringLiteral("libqt6help6"),
                       QStringLiteral("libqt6printsupport6"), QStringLiteral("libqt6sql6-sqlite"), QStringLiteral("fonts-liberation2")}
        << QStringList{QStringLiteral("bin/partora"), program + QStringLiteral("partora"),
                       program + QStringLiteral("liblumivane.so.2"),
                       data + QStringLiteral("partora/HelpFileGer.qch"), data + QStringLiteral("partora/HelpFileEng.qch"),
                       data + QStringLiteral("man/man1/partora.1.gz"),
                       data + QStringLiteral("applications/") + appId + QStringLiteral(".desktop"),
                       data + QStringLiteral("metainfo/") + appId + QStringLiteral(".metainfo.xml"),
                       data + QStringLiteral("icons/hicolor/16x16/apps/") + appId + QStringLiteral(".png"),
                       data + QStringLiteral("icons/hicolor/256x256/apps/") + appId + QStringLiteral(".png"),
                       data + QStringLiteral("icons/hicolor/scalable/apps/") + appId + QStringLiteral(".svg")};
    QTest::newRow("libkestin2")
        << QStringLiteral("libkestin2") << QStringList{QStringLiteral("libqt6widgets6")}
        << QStringList{lib + QStringLiteral("libkestin.so.2"), lib + QStringLiteral("libkestin.so.") + QStringLiteral(PROJECT_VERSION)};
    QTest::newRow("libkestin-dev")
        << QStringLiteral("libkestin-dev")
        << QStringList{QStringLiteral("libkestin2") + own, QStringLiteral("libquorvin-hosting-dev") + own,
                       QStringLiteral("qt6-base-dev")}
        << QStringList{lib + QStringLiteral("libkestin.so"), QStringLiteral("include/Kestin/kestin/control/rotextbox.h"),
                       QStringLiteral("include/Kestin/kestin/rules/kestinenums.h"),
                       QStringLiteral("include/Kestin/kestin/kestin_export.h"),
                       lib + QStringLiteral("cmake/Kestin/KestinConfig.cmake"),
                       lib + QStringLiteral("cmake/Kestin/KestinConfigVersion.cmake"),
                       lib + QStringLiteral("pkgconfig/kestin.pc"),
                       designer + QStringLiteral("libkestin_designer.so")};
    QTest::newRow("liblumivane2")
        << QStringLiteral("liblumivane2") << QStringList{QStringLiteral("libqt6help6"), QStringLiteral("libqt6sql6-sqlite")}
        << QStringList{lib + QStringLiteral("liblumivane.so.2"), data + QStringLiteral("lumivane/Lumivax.qch")};
    QTest::newRow("liblumivane-dev")
        << QStringLiteral("liblumivane-dev")
        << QStringList{QStringLiteral("liblumivane2") + own, QStringLiteral("libquorvin-hosting-dev") + own,
                       QStringLiteral("libqt6designer6"), QStringLiteral("qt6-base-dev")}
        << QStringList{lib + QStringLiteral("liblumivane.so"), QStringLiteral("include/Lumivane/lumivane/lumiframe.h"),
                       QStringLiteral("include/Lumivane/lumivane/lumivane_export.h"),
                       lib + QStringLiteral("cmake/Lumivane/LumivaneConfig.cmake"),
                       lib + QStringLiteral("pkgconfig/lumivane.pc"),
                       designer + QStringLiteral("liblumivane_designer.so")};
    QTest::newRow("libquorvin-hosting-dev")
        << QStringLiteral("libquorvin-hosting-dev") << QStringList{QStringLiteral("qt6-base-dev")}
        << QStringList{QStringLiteral("include/QuorvinHosting/platform/hostedcontrol.h")};
}

void TestDebianPackages::package()
{
    QFETCH(QString, package);
    QFETCH(QStringList, dependencies);
    QFETCH(QStringList, contents);
    // The Depends field is one line of entries separated by ", ".
    const QStringList depends =
        QString::fromUtf8(dpkgDeb({QStringLiteral("--field"), debFile(package), QStringLiteral("Depends")}))
            .trimmed()
            .split(QStringLiteral(", "));
    for (const QString &dependency : std::as_const(dependencies)) {
        const bool named = std::any_of(depends.begin(), depends.end(), [&](const QString &entry) {
            // A plain name such as "libqt6widgets6" also matches an entry carrying a version
            // constraint, "libqt6widgets6 (>= …)"; an own-package dependency already holds its
            // parenthesis, so only exact equality can match it.
            return entry == dependency || entry.startsWith(dependency + QStringLiteral(" ("));
        });
        QVERIFY2(named, qPrintable(dependency + QStringLiteral(" is not in: ") + depends.join(QStringLiteral(", "))));
    }
    const QStringList packagedFiles = files(package);
    const QString documentation = QStringLiteral("share/doc/") + package + u'/';
    // Containment is exact and one-way: files present but not listed do not fail this test.
    for (const QString &path : contents + QStringList{documentation + QStringLiteral("copyright"),
                                                      documentation + QStringLiteral("changelog.Debian.gz")})
        QVERIFY2(packagedFiles.contains(packaged(path)), qPrintable(path));
}

void TestDebianPackages::noFileInTwoPackages()
{
    // One set spans all packages, so a path met a second time fails whichever package holds it
    // first.
    QSet<QString> seen;
    for (const QString &package : std::as_const(m_packages)) {
        for (const QString &path : files(package)) {
            QVERIFY2(!seen.contains(path), qPrintable(path + QStringLiteral(" is in two packages")));
            seen.insert(path);
        }
    }
}

void TestDebianPackages::librariesDeclareTheirShlibs_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QByteArray>("shlibs");
    // A shlibs line names the library, its soname version and the dependency it adds to users,
    // here "libkestin2 (>= <Version>)".
    QTest::newRow("libkestin2") << QStringLiteral("libkestin2") << QByteArray("libkestin 2 libkestin2 (>= ") + Version.toUtf8() + ')';
    QTest::newRow("liblumivane2") << QStringLiteral("liblumivane2")
                                  << QByteArray("liblumivane 2 liblumivane2 (>= ") + Version.toUtf8() + ')';
}

void TestDebianPackages::librariesDeclareTheirShlibs()
{
    QFETCH(QString, package);
    QFETCH(QByteArray, shlibs);
    // --info with a member name prints only that control member, here the shlibs file.
    QCOMPARE(dpkgDeb({QStringLiteral("--info"), debFile(package), QStringLiteral("shlibs")}).trimmed(), shlibs);
}

// Fields that a library must carry to be installed beside the same library of another
// architecture, and what each package recommends.
void TestDebianPackages::controlFields_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("libkestin2 multi-arch") << QStringLiteral("libkestin2") << QStringLiteral("Multi-Arch") << QStringLiteral("same");
    QTest::newRow("liblumivane2 multi-arch") << QStringLiteral("liblumivane2") << QStringLiteral("Multi-Arch") << QStringLiteral("same");
    QTest::newRow("hosting header for every architecture")
        << QStringLiteral("libquorvin-hosting-dev") << QStringLiteral("Multi-Arch") << QStringLiteral("foreign");
    QTest::newRow("hosting header architecture")
        << QStringLiteral("libquorvin-hosting-dev") << QStringLiteral("Architecture") << QStringLiteral("all");
    QTest::newRow("partora recommends Qt's translations")
        << QStringLiteral("partora") << QStringLiteral("Recommends") << QStringLiteral("qt6-translations-l10n");
    QTest::newRow("liblumivane2 recommends the label's font")
        << QStringLiteral("liblumivane2") << QStringLiteral("Recommends") << QStringLiteral("fonts-liberation2");
}

void TestDebianPackages::controlFields()
{
    QFETCH(QString, package);
    QFETCH(QString, field);
    QFETCH(QString, value);
    // The field is read as text and trimmed of its trailing newline before it is compared.
    QCOMPARE(QString::fromUtf8(dpkgDeb({QStringLiteral("--field"), debFile(package), field})).trimmed(), value);
}

// The libraries ask dpkg to run ldconfig once after an installation instead of calling
// it from maintainer scripts; nothing else has maintainer scripts.
void TestDebianPackages::librariesRunLdconfigByTrigger()
{
    for (const QString &package : std::as_const(m_packages)) {
        const QByteArray control = dpkgDeb({QStringLiteral("--info"), debFile(package)});
        // The --info listing names every control member, so a maintainer script shows up as
        // postinst or postrm.
        QVERIFY2(!control.contains("postinst") && !control.contains("postrm"), qPrintable(package));
        const bool library = package == QStringLiteral("libkestin2") || package == QStringLiteral("liblumivane2");
        // Only the two library packages may list a triggers member, and each of them must.
        QCOMPARE(control.contains(" triggers "), library);
        if (library)
            QCOMPARE(dpkgDeb({QStringLiteral("--info"), debFile(package), QStringLiteral("triggers")}).trimmed(),
                     QByteArray("activate-noawait ldconfig"));
    }
}

// lintian finds neither an error nor a warning; what it notes below warnings (README,
// "Installing") does not count.
void TestDebianPackages::lintianFindsNoErrorOrWarning()
{
    // The other test slots run without lintian; only this one is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed (Debian package lintian)");
    QStringList debs;
    for (const QString &package : std::as_const(m_packages))
        debs.append(debFile(package));
    // Every tag is listed, and lintian's exit code says nothing: the tags decide.
    const std::optional<QByteArray> report = run(
        QStringLiteral("lintian"),
        QStringList{QStringLiteral("--tag-display-limit"), QStringLiteral("0"), QStringLiteral("--fail-on"), QStringLiteral("none")}
            + debs);
    // With --fail-on none, lintian's exit code stays zero despite its findings, so this fails only
    // when lintian itself could not run or exceeded run's five-minute limit.
    QVERIFY(report);
    QStringList findings;
    for (const QByteArray &line : report->split('\n')) {
        // "E: libkestin2: arch-dependent-file-not-in-arch-specific-directory [usr/lib/…]"
        if (line.startsWith("E: ") || line.startsWith("W: "))
            findings.append(QString::fromUtf8(line));
    }
    // Lines starting "E: " or "W: " are errors and warnings; every other tag is ignored, and all
    // findings are printed together.
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
}

QTEST_MAIN(TestDebianPackages)
#include "tst_debianpackages.moc"
