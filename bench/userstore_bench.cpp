// Reads a value from a settings store of many keys, as every setting read of the
// program does, and prints how long it takes: the first read, which parses the file,
// a read of the unchanged file (a stat and a lookup), a read after another program
// rewrote the file, and a write:
//   userstore_bench [--keys N] [--reads R]
// prints one line: keys=N bytes=B first_read_s=F unchanged_read_ms=U changed_read_s=C
// write_s=W peak_rss_mib=P
#include "platform/userstore.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: userstore_bench [--keys N] [--reads R]\n");
    return 2;
}

QString keyPath(int n)
{
    return QStringLiteral("Software\\Quorvin\\Bench\\Key%1").arg(n);
}

// A store of keys subkeys with one text and one number each, as a registry export.
QByteArray storeOf(int keys)
{
    // In the store's own form, parent keys included, as the store writes it.
    QByteArray out = "Windows Registry Editor Version 5.00\n\n[Software]\n\n[Software\\Quorvin]\n\n"
                     "[Software\\Quorvin\\Bench]\n";
    for (int n = 0; n < keys; ++n) {
        out += "\n[" + keyPath(n).toUtf8() + "]\n";
        out += "\"Path\"=\"/home/user/Dokumente/Videos/Urlaub 2026/Aufnahmen vom Strand/folder "
               + QByteArray::number(n) + "/Sonnenuntergang am Meer.avi\"\n";
        out += "\"Size\"=dword:" + QByteArray::number(n, 16).rightJustified(8, '0') + "\n";
    }
    return out;
}

// The most memory the process has held, in MiB.
double peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int keys = 16000;
    int reads = 1000;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        bool ok = !args.isEmpty();
        if (arg == u"--keys" && ok)
            keys = args.takeFirst().toInt(&ok);
        else if (arg == u"--reads" && ok)
            reads = args.takeFirst().toInt(&ok);
        else
            ok = false;
        if (!ok || keys < 1 || reads < 1)
            return usage();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("user.reg"));
    QFile file(path);
    const QByteArray content = storeOf(keys);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write the store in the temporary folder\n");
        return 1;
    }
    file.close();

    UserStore store(path);
    // The last key, which a search from the front would reach last.
    const QString lastKey = keyPath(keys - 1);
    const auto readLast = [&] { return store.read(lastKey, QStringLiteral("SIZE")).has_value(); };
    // A file is trusted unchanged only once its time stamp lies a clock tick behind.
    QThread::msleep(50);
    QElapsedTimer timer;
    timer.start();
    if (!readLast()) {
        std::fprintf(stderr, "the value was not found\n");
        return 1;
    }
    const double firstRead = timer.nsecsElapsed() / 1e9;
    timer.restart();
    for (int i = 0; i < reads; ++i)
        readLast();
    const double unchangedRead = timer.nsecsElapsed() / 1e6 / reads;

    // Another program's rewrite, of the same length.
    QByteArray changed = content;
    changed.replace("folder 0/", "folder X/");
    if (ReplaceWholeFile(path, changed)) {
        std::fprintf(stderr, "the store could not be rewritten\n");
        return 1;
    }
    QThread::msleep(50);
    timer.restart();
    readLast();
    const double changedRead = timer.nsecsElapsed() / 1e9;

    // A value of the same length: a store past its size limit takes no new ones.
    timer.restart();
    if (!store.write(keyPath(0), QStringLiteral("Size"), 1)) {
        std::fprintf(stderr, "the store could not be written\n");
        return 1;
    }
    const double write = timer.nsecsElapsed() / 1e9;
    std::printf("keys=%d bytes=%lld first_read_s=%.3f unchanged_read_ms=%.4f changed_read_s=%.3f write_s=%.3f "
                "peak_rss_mib=%.0f\n",
                keys, static_cast<long long>(content.size()), firstRead, unchangedRead, changedRead, write,
                peakResidentMiB());
    return 0;
}
