// Splits a file through the main window, as a click on Start does, and beside it with
// the piece writer alone, as split_bench does, in turns, and prints both and their ratio:
//   windowsplit_bench --size-kb K [--rounds R] FILE
// prints one line: pieces=N bytes=L writer_s=W window_s=S ratio=S/W (the medians of R rounds)
// The window runs on whatever platform Qt is given (QT_QPA_PLATFORM=offscreen needs no
// display); its settings and log go to a temporary folder.
#include "partora/services/language.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/split/piecewriter.h"
#include "partora/windows/frmmain.h"
#include "platform/dialogservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: windowsplit_bench --size-kb K [--rounds R] FILE\n");
    return 2;
}

// Answers the open-file dialog with the file to split and tells every message.
class BenchDialogs : public DialogService
{
public:
    explicit BenchDialogs(QString file)
        : m_file(std::move(file))
    {
    }
    void showMessage(QWidget *, const Message &message) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
    }
    bool askYesNo(QWidget *, const Message &) override { return true; }
    std::optional<QString> openFile(QWidget *, const OpenFileRequest &) override { return m_file; }
    std::optional<QString> saveFile(QWidget *, const SaveFileRequest &) override { return std::nullopt; }
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget *, const ColorRequest &) override { return std::nullopt; }
    bool setUpPrinter(QWidget *, QPrinter &, const PrintChoices &) override { return false; }
    bool setUpPage(QWidget *, QPrinter &) override { return false; }

private:
    QString m_file;
};

class PieceCounter : public SplitObserver
{
public:
    int pieces = 0;
    bool mayReplaceEarlierSplit(const QString &, const EarlierSplit &) override { return true; }
    void pieceWritten(const QString &) override { ++pieces; }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // The user's own settings, log and instance lock stay untouched.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int sizeKB = 0;
    int rounds = 5;
    QString file;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--size-kb" && !args.isEmpty())
            sizeKB = args.takeFirst().toInt();
        else if (arg == u"--rounds" && !args.isEmpty())
            rounds = args.takeFirst().toInt();
        else if (file.isEmpty() && !arg.startsWith(u'-'))
            file = QFileInfo(arg).absoluteFilePath();
        else
            return usage();
    }
    if (sizeKB < 512 || sizeKB > 102400 || rounds < 1 || file.isEmpty())
        return usage();
    const qint64 length = QFileInfo(file).size();

    RegWriteNumber(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SizeInKB, sizeKB);
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SplitPath, QFileInfo(file).path());
    BenchDialogs dialogs(file);
    SetDialogService(&dialogs);
    frmMain window;
    window.show();
    app.processEvents();
    auto *start = window.findChild<QAbstractButton *>(QStringLiteral("cmdStart"));

    QList<double> writerTimes;
    QList<double> windowTimes;
    PieceCounter counter;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        counter.pieces = 0;
        timer.start();
        if (WritePiecesAndScript(file, length, qint64(sizeKB) * 1024, false, Language::English, counter)) {
            std::fprintf(stderr, "the piece writer failed\n");
            return 1;
        }
        writerTimes << timer.nsecsElapsed() / 1e9;
        timer.restart();
        start->click(); // the whole job, to its end, as the click runs it
        windowTimes << timer.nsecsElapsed() / 1e9;
        app.processEvents();
    }
    SetDialogService(nullptr);
    const double writer = median(writerTimes);
    const double inWindow = median(windowTimes);
    std::printf("pieces=%d bytes=%lld writer_s=%.3f window_s=%.3f ratio=%.2f\n", counter.pieces,
                static_cast<long long>(length), writer, inWindow, inWindow / writer);
    return 0;
}
