// Opens the log viewer or the print preview on a log of many lines, written in the
// program's own format, and prints how long the window takes to show and how much
// memory it takes:
//   logwindows_bench [--lines N] viewer|preview
// prints one line: window=W lines=N bytes=B pages=P (the preview's) first_page_s=T (the
// preview: the page count and the first page shown; the viewer: the text shown)
// last_page_s=L (the preview: a jump to the last page) peak_rss_mib=P
// rss_before_mib=R0 rss_after_close_mib=R1
#include "partora/services/logfile.h"
#include "partora/widgets/logpreview.h"
#include "partora/windows/frmlogfile.h"
#include "partora/windows/frmprint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: logwindows_bench [--lines N] viewer|preview\n");
    return 2;
}

// A figure of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Starts the peak resident size afresh from the present one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs of the program with their splits, as the log holds them, until lines are written.
bool writeLog(const QString &path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString stamp = LogTimeStamp(QDateTime(QDate(2026, 12, 12), QTime(16, 0, 0)));
    const auto line = [&](const QString &text) { return (stamp + u'\t' + text + QStringLiteral("\r\n")).toUtf8(); };
    // Written run by run: a buffer of the whole log would leave the allocator of this
    // process other than the program's, whose memory is measured.
    for (int written = 0, run = 0; written < lines; ++run) {
        QList<QByteArray> record{line(QStringLiteral("PARTORA Version:2.0.1 Build:1201 gestartet")),
                                 line(QString(44, u'-')), line(QStringLiteral("Betriebssystem: Debian 12")),
                                 line(QStringLiteral("Logfile wird nach: /home/user/.local/state/Quorvin/Partora geschrieben")),
                                 line(QStringLiteral("Quelldatei: /home/user/Videos/Urlaub %1/film.avi, Groesse: 1048576(KB) ").arg(run))};
        for (int piece = 1; piece <= 10; ++piece)
            record << line(QStringLiteral("Datei /home/user/Videos/Urlaub %1/film.%2 geschrieben ").arg(run).arg(piece, 3, 10, QLatin1Char('0')));
        record << line(QStringLiteral("Dateisplit Fertig")) << line(QStringLiteral("Anwendung: PARTORA beendet!"))
               << line(QString(29, u'-'));
        for (const QByteArray &text : record) {
            if (written++ < lines && file.write(text) != text.size())
                return false;
        }
    }
    return file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int lines = 200000;
    QString window;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        bool ok = true;
        if (arg == u"--lines" && !args.isEmpty())
            lines = args.takeFirst().toInt(&ok);
        else if ((arg == u"viewer" || arg == u"preview") && window.isEmpty())
            window = arg;
        else
            ok = false;
        if (!ok || lines < 1)
            return usage();
    }
    if (window.isEmpty())
        return usage();

    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("$$$Partora.log"));
    if (!folder.isValid() || !writeLog(log, lines)) {
        std::fprintf(stderr, "cannot write the log in the temporary folder\n");
        return 1;
    }
    QWidget owner; // the main window, whose corner and width the windows take
    owner.resize(640, 400);
    owner.show();
    app.processEvents();
    const double before = statusMiB("VmRSS");
    resetPeak();

    QElapsedTimer timer;
    timer.start();
    QWidget *shown = nullptr;
    double lastPage = 0;
    int pages = 0;
    if (window == u"viewer") {
        shown = new frmLogFile(&owner, QPoint(0, 0), log);
        shown->show();
        shown->repaint();
    } else {
        shown = new frmPrint(&owner, QPoint(0, 0), 9660, log);
        shown->show();
        // Painted, as the screen gets it, whether or not the platform shows windows.
        shown->findChild<LogPreview *>(QStringLiteral("VP"))->viewport()->grab();
    }
    const double firstPage = timer.nsecsElapsed() / 1e9;
    if (auto *preview = shown->findChild<LogPreview *>(QStringLiteral("VP"))) {
        pages = preview->pageCount();
        timer.restart();
        preview->setCurrentPage(pages);
        preview->viewport()->grab();
        lastPage = timer.nsecsElapsed() / 1e9;
    }
    app.processEvents();
    const double peak = statusMiB("VmHWM");
    shown->close();
    delete shown;
    app.processEvents();
    const double after = statusMiB("VmRSS");

    std::printf("window=%s lines=%d bytes=%lld pages=%d first_page_s=%.3f last_page_s=%.3f peak_rss_mib=%.0f "
                "rss_before_mib=%.0f rss_after_close_mib=%.0f\n",
                qPrintable(window), lines, static_cast<long long>(QFile(log).size()), pages, firstPage, lastPage,
                peak, before, after);
    return 0;
}
