// Splits a file beside itself exactly as the split job does, and prints how fast:
//   split_bench --size-kb K [--delete] [--replace] [--lang de|en] FILE
// prints one line: pieces=N bytes=L seconds=T mib_per_s=R
// Pieces or a script that another file's split left at the same names are kept, and the
// split is not made, unless --replace is given.
#include "partora/services/language.h"
#include "partora/split/piecewriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

class PieceCounter : public SplitObserver
{
public:
    explicit PieceCounter(bool replaceOthers)
        : m_replaceOthers(replaceOthers)
    {
    }
    int pieces = 0;
    bool mayReplaceEarlierSplit(const QString &, const EarlierSplit &) override { return m_replaceOthers; }
    void pieceWritten(const QString &) override { ++pieces; }

private:
    const bool m_replaceOthers;
};

int usage()
{
    std::fprintf(stderr, "usage: split_bench --size-kb K [--delete] [--replace] [--lang de|en] FILE\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int sizeKB = 0;
    bool deleteFlag = false;
    bool replaceOthers = false;
    QString file;
    Language language = Language::English;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--size-kb" && !args.isEmpty())
            sizeKB = args.takeFirst().toInt();
        else if (arg == u"--delete")
            deleteFlag = true;
        else if (arg == u"--replace")
            replaceOthers = true;
        else if (arg == u"--lang" && !args.isEmpty())
            language = args.takeFirst() == u"de" ? Language::German : Language::English;
        else if (file.isEmpty() && !arg.startsWith(u'-'))
            file = QFileInfo(arg).absoluteFilePath();
        else
            return usage();
    }
    if (sizeKB < 1 || file.isEmpty())
        return usage();

    const qint64 length = QFileInfo(file).size();
    const qint64 pieceSize = qint64(sizeKB) * 1024;
    if (length < pieceSize) {
        std::fprintf(stderr, "split_bench: %s is smaller than one piece\n", qPrintable(file));
        return 1;
    }
    PieceCounter counter(replaceOthers);
    QElapsedTimer timer;
    timer.start();
    const auto error = WritePiecesAndScript(file, length, pieceSize, deleteFlag, language, counter);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (error) {
        std::fprintf(stderr, "split_bench: error %d: %s\n", error->number, qPrintable(error->description));
        return 1;
    }
    std::printf("pieces=%d bytes=%lld seconds=%.3f mib_per_s=%.1f\n", counter.pieces,
                static_cast<long long>(length), seconds, length / 1048576.0 / seconds);
    return 0;
}
