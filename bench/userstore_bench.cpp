// Reads a value from a settings store of many keys, as every setting read of the
// program does (no cache: each read parses the whole file), and prints how long it takes:
//   userstore_bench [--keys N] [--reads R]
// prints one line: keys=N bytes=B reads=R seconds_per_read=T seconds_per_write=W
#include "platform/userstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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
    QByteArray out = "Windows Registry Editor Version 5.00\n";
    for (int n = 0; n < keys; ++n) {
        out += "\n[" + keyPath(n).toUtf8() + "]\n";
        out += "\"Path\"=\"/home/user/folder " + QByteArray::number(n) + "\"\n";
        out += "\"Size\"=dword:" + QByteArray::number(n, 16).rightJustified(8, '0') + "\n";
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int keys = 16000;
    int reads = 20;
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
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < reads; ++i) {
        // The last key, which a search from the front would reach last.
        if (!store.read(keyPath(keys - 1), QStringLiteral("SIZE"))) {
            std::fprintf(stderr, "the value was not found\n");
            return 1;
        }
    }
    const double perRead = timer.nsecsElapsed() / 1e9 / reads;
    timer.restart();
    if (!store.write(keyPath(keys), QStringLiteral("Size"), 1)) {
        std::fprintf(stderr, "the store could not be written\n");
        return 1;
    }
    const double perWrite = timer.nsecsElapsed() / 1e9;
    std::printf("keys=%d bytes=%lld reads=%d seconds_per_read=%.4f seconds_per_write=%.4f\n", keys,
                static_cast<long long>(content.size()), reads, perRead, perWrite);
    return 0;
}
