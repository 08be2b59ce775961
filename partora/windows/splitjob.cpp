// The split job, step by step, and how it shows the writer's reports.
#include "partora/windows/splitjob.h"

#include "partora/services/logfile.h"
#include "partora/services/productinfo.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/split/freespace.h"
#include "partora/split/sizerules.h"
#include "partora/split/splitsafety.h"
#include "partora/split/splittexts.h"
#include "partora/windows/showerror.h"
#include "partora/windows/splitjobview.h"
#include "platform/dialogservice.h"
#include "platform/rounding.h"
#include "platform/volumeinfo.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

namespace {

// The title of the program's own refusals, as distinct from the product name.
const QString ProgramTitle = QStringLiteral("Partorra");

// Read from the current user's settings, with an empty text when unset. The open-file dialog
// starts in this folder, and the free-space check measures its volume.
QString splitFolder()
{
    return RegReadText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SplitPath, QString());
}

} // namespace

SplitJob::SplitJob(SplitJobView &view, Language language)
    : m_view(view)
    , m_language(language)
{
}

// The checks run in a fixed order, and each refusal returns before showBusyLook. A refused job
// therefore leaves the window idle and writes nothing.
void SplitJob::run(const QString &sizeText, bool deletePieces)
{
    m_sizeText = sizeText;
    // The last job's completion message goes at once, even when this job is refused.
    m_view.hideCompletionMessage();

    // Rounding is half to even, so 2.5 gives 2 and 1.5 gives 2. A result below one byte, including
    // the 0 that PieceSizeBytes returns after its own message, ends the job.
    const double pieceSize = roundHalfEven(PieceSizeBytes());
    if (pieceSize < 1)
        return;
    const auto source = SelectSourceFile();
    // Both a cancelled dialog and an empty path end the job silently.
    if (!source || source->isEmpty())
        return;
    m_sourcePath = *source;
    const QFileInfo sourceInfo(m_sourcePath);
    // A folder, or a file gone since it was chosen, is reported as FileNotFound.
    if (!sourceInfo.isFile()) {
        ShowError(m_view.dialogParent(), RuntimeError::withNumber(RuntimeError::FileNotFound, m_sourcePath));
        return;
    }
    m_sourceLength = sourceInfo.size();
    // A source exactly one piece long passes and is cut into a single piece.
    if (m_sourceLength < pieceSize) {
        Dialogs().showMessage(m_view.dialogParent(), {DialogService::Icon::Information, ProductName(),
                                                      SourceTooSmallMessage(m_language)});
        return;
    }
    // Only the parse's error matters here; a size text NumberOf cannot read goes to ShowError.
    const NumberOrError sizeInKB = NumberOf(m_sizeText);
    if (sizeInKB.error) {
        ShowError(m_view.dialogParent(), *sizeInKB.error);
        return;
    }
    if (!CheckFreeSpace())
        return;
    // After this refusal the size box takes the focus, so the user can correct the size; a lack of
    // room does not move the focus.
    if (!CheckMinimumSplitSize()) {
        m_view.focusSizeBox();
        return;
    }

    m_view.showBusyLook();
    logBoth(SourceLine(m_sourcePath, m_sourceLength));

    // The cast drops nothing, since pieceSize is already a whole number.
    const auto pieceBytes = static_cast<qint64>(pieceSize);
    // The writer calls back into this job, through the SplitObserver overrides below, while it
    // works.
    const auto error = WritePiecesAndScript(m_sourcePath, m_sourceLength, pieceBytes, deletePieces, m_language, *this);
    if (error) {
        // The window looks idle again; the status box keeps the lines that tell how far
        // the job got.
        m_view.showStepCaption(QString());
        m_view.showIdleLook();
        // A full disk is reported under ProgramTitle, whereas the other errors carry ProductName.
        if (error->number == RuntimeError::DiskFull) {
            Dialogs().showMessage(m_view.dialogParent(),
                                  {DialogService::Icon::Critical, ProgramTitle, DiskFullMessage(m_language)});
        } else if (error->number == SplitDeclined) {
            // The user kept another file's pieces; nothing was written, nothing more to say.
        } else if (IsSplitRefusal(*error)) {
            // Nothing was written; the writer's text already says why, in the current
            // language, and the status box says it under the source's line.
            WriteLogLine(error->description);
            // The status box gets the text with its line breaks and runs of spaces collapsed; the
            // log file and the message box keep it as written.
            m_view.Log(error->description.simplified());
            Dialogs().showMessage(m_view.dialogParent(), {DialogService::Icon::Critical, ProductName(), error->description});
        } else {
            // ShowError stays silent for numbers of 0 and below.
            ShowError(m_view.dialogParent(), *error);
        }
        return;
    }

    logBoth(SplitFinishedLine(m_language));
    // The piece count is the length divided by the piece size, rounded up. For example, 2500 bytes
    // in 1000-byte pieces gives (2500 + 999) / 1000 = 3.
    if (const auto longName = NameLongForWindows(m_sourcePath, (m_sourceLength + pieceBytes - 1) / pieceBytes))
        m_view.Log(LongNameForWindowsNote(*longName, m_language));
    // The file is stored only after a successful split, and it becomes the open-file dialog's
    // initial file the next time.
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, m_sourcePath);
    m_view.showStepCaption(FinishedCaption());
    m_view.showIdleLook();
    m_view.scheduleCompletionMessage();
}

double SplitJob::PieceSizeBytes()
{
    // Reads m_sizeText, so run must set it before calling this.
    const double bytes = PieceSizeBytesFor(m_sizeText);
    if (bytes <= 0) {
        Dialogs().showMessage(m_view.dialogParent(), {DialogService::Icon::None, ProgramTitle, InvalidSizeMessage()});
        m_view.focusSizeBox();
        return 0;
    }
    return bytes;
}

std::optional<QString> SplitJob::SelectSourceFile()
{
    DialogService::OpenFileRequest request;
    // A fixed title, not taken from m_language.
    request.title = QStringLiteral("Datei zum Spliten auswählen");
    request.initialFolder = splitFolder();
    request.initialFile =
        RegReadText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, QString());
    request.fileMustExist = true;
    return Dialogs().openFile(m_view.dialogParent(), request);
}

bool SplitJob::CheckFreeSpace()
{
    const VolumeInfo volume = VolumeOf(splitFolder());
    // The room is measured on the split folder's volume, not on the source's, against the source's
    // whole length.
    const FreeSpaceCheck check = CheckFreeSpaceFor(volume.drive, volume.totalBytes, volume.availableBytes,
                                                   m_sourcePath, m_sourceLength, m_language);
    if (check.enough)
        return true;
    WriteLogLine(check.logLine);
    Dialogs().showMessage(m_view.dialogParent(), {DialogService::Icon::Critical, ProductName(), check.message});
    return false;
}

bool SplitJob::CheckMinimumSplitSize()
{
    // A second parse, this time as a whole number of KB, which the piece limit needs.
    const WholeNumberOrError sizeInKB = WholeNumberOf(m_sizeText);
    if (sizeInKB.error) {
        ShowError(m_view.dialogParent(), *sizeInKB.error);
        return false;
    }
    const PieceLimitCheck check = CheckPieceLimit(m_sourceLength, sizeInKB.number);
    if (check.accepted)
        return true;
    WriteLogLine(PieceLimitLogLine());
    Dialogs().showMessage(m_view.dialogParent(),
                          {DialogService::Icon::Critical, ProductName(), PieceLimitMessage(check.smallestSizeKB)});
    return false;
}

bool SplitJob::mayReplaceEarlierSplit(const QString &sourcePath, const EarlierSplit &earlier)
{
    // The question comes while the window already looks busy; the user answers it with
    // the ordinary pointer.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool replace =
        Dialogs().askYesNo(m_view.dialogParent(),
                           {DialogService::Icon::Warning, ProductName(),
                            ReplaceEarlierSplitQuestion(sourcePath, earlier.names, earlier.joinedName, m_language)});
    // The override is restored after the answer, so the busy cursor set by showBusyLook returns.
    QGuiApplication::restoreOverrideCursor();
    return replace;
}

void SplitJob::pieceStarting(int, qint64 offset, const QString &pieceName)
{
    m_view.showStepCaption(CopyingCaption(pieceName, m_language));
    m_view.Log(CopyingStatusLine(pieceName, m_language));
    // The bar stands at the piece's start offset, so it counts only the bytes before this piece.
    m_view.showProgress(offset, m_sourceLength);
}

void SplitJob::pieceReplaced(const QString &pieceName)
{
    logBoth(PieceReplacedLine(pieceName, m_language));
}

void SplitJob::pieceWritten(const QString &pieceName)
{
    logBoth(PieceWrittenLine(pieceName, m_language));
}

// The refusal branch in run writes the two separately, because the status box there takes a
// simplified text.
void SplitJob::logBoth(const QString &text)
{
    WriteLogLine(text);
    m_view.Log(text);
}
