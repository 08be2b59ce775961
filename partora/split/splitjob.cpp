// The split job, step by step, and how it shows the writer's reports.
#include "partora/split/splitjob.h"

#include "partora/services/productinfo.h"
#include "partora/split/freespace.h"
#include "partora/split/sizerules.h"
#include "partora/split/splitsafety.h"
#include "partora/split/splittexts.h"
#include "platform/rounding.h"
#include "platform/volumeinfo.h"

#include <QFileInfo>

namespace {

// The title of the program's own refusals, as distinct from the product name.
const QString ProgramTitle = QStringLiteral("Partorra");

} // namespace

SplitJob::SplitJob(SplitJobView &view, const Settings &settings)
    : m_view(view)
    , m_settings(settings)
    , m_language(settings.language)
{
}

void SplitJob::run()
{
    m_view.hideCompletionMessage();

    // PieceSizeBytes returns 0 after it has shown its message. A positive size below half a byte
    // also rounds to 0 and ends the job here, without a message.
    const double pieceSize = roundHalfEven(PieceSizeBytes());
    if (pieceSize < 1)
        return;
    const auto source = SelectSourceFile();
    // A cancelled dialog or an empty path ends the job without any message.
    if (!source || source->isEmpty())
        return;
    m_sourcePath = *source;
    const QFileInfo sourceInfo(m_sourcePath);
    // A folder or a path that has vanished gives FileNotFound.
    if (!sourceInfo.isFile()) {
        ShowError(m_view, RuntimeError::withNumber(RuntimeError::FileNotFound, m_sourcePath));
        return;
    }
    m_sourceLength = sourceInfo.size();
    // A source exactly one piece long goes on and yields a single piece.
    if (m_sourceLength < pieceSize) {
        m_view.showMessage({JobView::Message::Icon::Information, ProductName(), SourceTooSmallMessage(m_language)});
        return;
    }
    // Here the whole text must be a number, while PieceSizeBytes read only its leading number. So
    // "2048 KB" gets past that step but stops here with a type mismatch.
    const NumberOrError sizeInKB = NumberOf(m_settings.sizeText);
    if (sizeInKB.error) {
        ShowError(m_view, *sizeInKB.error);
        return;
    }
    // The free-space check runs before the piece-limit check, so a source that fails both is
    // reported only for lack of room.
    if (!CheckFreeSpace())
        return;
    if (!CheckMinimumSplitSize()) {
        m_view.focusSizeBox();
        return;
    }

    m_view.showBusyLook();
    logBoth(SourceLine(m_sourcePath, m_sourceLength));

    // After rounding, pieceSize is a whole number of at least 1, so this cast loses nothing.
    const auto pieceBytes = static_cast<qint64>(pieceSize);
    // Passing this job as the observer means its overrides below are called from inside this call,
    // before it returns.
    const auto error = WritePiecesAndScript(m_sourcePath, m_sourceLength, pieceBytes, m_settings.deletePieces, m_language,
                                            *this);
    if (error) {
        // The window looks idle again; the status box keeps the lines that tell how far
        // the job got.
        m_view.showStepCaption(QString());
        m_view.showIdleLook();
        if (error->number == RuntimeError::DiskFull) {
            m_view.showMessage({JobView::Message::Icon::Critical, ProgramTitle, DiskFullMessage(m_language)});
        } else if (error->number == SplitDeclined) {
            // The user kept another file's pieces; nothing was written, and the status box
            // and the log say so under the source's line.
            logBoth(SplitDeclinedLine(m_language));
        } else if (IsSplitRefusal(*error)) {
            // Nothing was written; the writer's text already says why, in the current
            // language, and the status box says it under the source's line.
            m_view.writeLogLine(error->description);
            // The second log gets the text with line breaks and runs of white space folded into
            // single blanks.
            m_view.Log(error->description.simplified());
            m_view.showMessage({JobView::Message::Icon::Critical, ProductName(), error->description});
        } else {
            ShowError(m_view, *error);
        }
        return;
    }

    logBoth(SplitFinishedLine(m_language));
    // The piece count is rounded up. For example, a 10 MiB source with 3 MiB pieces gives (10 + 3
    // − 1) / 3 = 4.
    if (const auto longName = NameLongForWindows(m_sourcePath, (m_sourceLength + pieceBytes - 1) / pieceBytes))
        m_view.Log(LongNameForWindowsNote(*longName, m_language));
    // The file is remembered only after a split that finished without error.
    m_view.rememberLastFile(m_sourcePath);
    m_view.showStepCaption(FinishedCaption());
    m_view.showIdleLook();
    m_view.scheduleCompletionMessage(JobKind::Split);
}

double SplitJob::PieceSizeBytes()
{
    // Only the size text's leading number counts here.
    const double bytes = PieceSizeBytesFor(m_settings.sizeText);
    if (bytes <= 0) {
        m_view.showMessage({JobView::Message::Icon::None, ProgramTitle, InvalidSizeMessage()});
        m_view.focusSizeBox();
        return 0;
    }
    return bytes;
}

std::optional<QString> SplitJob::SelectSourceFile()
{
    JobView::FileRequest request;
    request.title = QStringLiteral("Datei zum Spliten auswählen");
    request.initialFolder = m_settings.splitFolder;
    request.initialFile = m_settings.lastFile;
    return m_view.chooseFile(request);
}

bool SplitJob::CheckFreeSpace()
{
    const VolumeInfo volume = VolumeOf(m_settings.splitFolder);
    // Room is checked on the split folder's volume, with the source's length as the amount needed.
    const FreeSpaceCheck check = CheckFreeSpaceFor(volume.drive, volume.totalBytes, volume.availableBytes,
                                                   m_sourcePath, m_sourceLength, m_language);
    if (check.enough)
        return true;
    m_view.writeLogLine(check.logLine);
    m_view.showMessage({JobView::Message::Icon::Critical, ProductName(), check.message});
    return false;
}

bool SplitJob::CheckMinimumSplitSize()
{
    // The size is rounded half to even, so "1024.5" counts as 1024. A value beyond 32 bits is
    // shown as an overflow and ends the job.
    const WholeNumberOrError sizeInKB = WholeNumberOf(m_settings.sizeText);
    if (sizeInKB.error) {
        ShowError(m_view, *sizeInKB.error);
        return false;
    }
    const PieceLimitCheck check = CheckPieceLimit(m_sourceLength, sizeInKB.number);
    if (check.accepted)
        return true;
    m_view.writeLogLine(PieceLimitLogLine());
    m_view.showMessage({JobView::Message::Icon::Critical, ProductName(), PieceLimitMessage(check.smallestSizeKB)});
    return false;
}

bool SplitJob::mayReplaceEarlierSplit(const QString &sourcePath, const EarlierSplit &earlier)
{
    // The user's answer is returned as it is. A No makes the writer end with SplitDeclined, which
    // run logs.
    return m_view.askYesNo({JobView::Message::Icon::Warning, ProductName(),
                            ReplaceEarlierSplitQuestion(sourcePath, earlier.names, earlier.joinedName, m_language)});
}

void SplitJob::pieceStarting(int, qint64 offset, const QString &pieceName)
{
    m_view.showStepCaption(CopyingCaption(pieceName, m_language));
    m_view.Log(CopyingStatusLine(pieceName, m_language));
    // Progress is set to where this piece starts in the source, and bytesCopied then moves it
    // forward. The piece number is not used.
    m_view.showProgress(offset, m_sourceLength);
}

void SplitJob::pieceReplaced(const QString &pieceName)
{
    logBoth(PieceReplacedLine(pieceName, m_language));
}

void SplitJob::bytesCopied(qint64 sourceOffset)
{
    m_view.showProgress(sourceOffset, m_sourceLength);
}

void SplitJob::pieceWritten(const QString &pieceName)
{
    logBoth(PieceWrittenLine(pieceName, m_language));
}

void SplitJob::logBoth(const QString &text)
{
    m_view.writeLogLine(text);
    m_view.Log(text);
}
