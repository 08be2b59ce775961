// Joins the pieces of a join script exactly as the window's join job does, and prints how
// fast:
//   join_bench SCRIPT
// prints one line: pieces=N bytes=L seconds=T mib_per_s=R
// A joined file left by an earlier run is replaced, as after a Yes in the window.
#include "partora/split/joinjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

// Shows nothing; answers Yes; prints what the window would show as a message.
class QuietView : public JobView
{
public:
    int pieces = 0;
    qint64 bytes = 0;
    bool failed = false;

    std::optional<QString> chooseFile(const FileRequest &) override { return std::nullopt; }
    void showMessage(const Message &message) override
    {
        failed = true;
        std::fprintf(stderr, "join_bench: %s\n", qPrintable(message.text));
    }
    bool askYesNo(const Message &) override { return true; }
    void writeLogLine(const QString &) override {}
    void hideCompletionMessage() override {}
    void showBusyLook() override {}
    void showStepCaption(const QString &) override {}
    void Log(const QString &) override {}
    void showProgress(qint64 done, qint64 total) override
    {
        ++pieces;
        bytes = total;
        Q_UNUSED(done);
    }
    void showIdleLook() override {}
    void scheduleCompletionMessage(JobKind) override {}
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        std::fprintf(stderr, "usage: join_bench SCRIPT\n");
        return 2;
    }
    const QString script = QFileInfo(args.first()).absoluteFilePath();
    QuietView view;
    QElapsedTimer timer;
    timer.start();
    JoinJob(view, {Language::English, QString()}).run(script);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (view.failed)
        return 1;
    std::printf("pieces=%d bytes=%lld seconds=%.3f mib_per_s=%.1f\n", view.pieces, static_cast<long long>(view.bytes),
                seconds, seconds > 0 ? view.bytes / 1048576.0 / seconds : 0.0);
    return 0;
}
