// The join job, step by step, and how it shows the joiner's reports.
#include "partora/split/joinjob.h"

#include "partora/services/productinfo.h"
#include "partora/split/freespace.h"
#include "partora/split/jointexts.h"
#include "partora/split/splittexts.h"
#include "platform/volumeinfo.h"

namespace {

// The title of the program's own refusals, as distinct from the product name.
const QString ProgramTitle = QStringLiteral("Partorra");

} // namespace

// The view is held by reference and must outlive the job; the settings are a copy that is kept for
// the whole run.
JoinJob::JoinJob(JobView &view, const Settings &settings)
    : m_view(view)
    , m_settings(settings)
{
}

void JoinJob::run(const std::optional<QString> &scriptPath)
{
    // Comes first, so that a cancelled dialog or a refused script still clears the last job's
    // completion message.
    m_view.hideCompletionMessage();
    const auto path = scriptPath ? scriptPath : chooseScript();
    // A cancelled dialog and an empty path both end the job without any message.
    if (!path || path->isEmpty())
        return;

    // Read errors and refusals both go through report, and the job stops before any piece is
    // touched.
    const JoinScriptOrError read = ReadJoinScript(*path, m_settings.language);
    if (read.error) {
        report(*read.error);
        return;
    }
    const JoinScript &script = *read.script;
    const JoinInspection inspection = InspectJoin(script, m_settings.language);
    if (inspection.error) {
        report(*inspection.error);
        return;
    }
    const QString joinedPath = script.pathOf(script.joinedName);
    // The question comes only when the joined file is there already; answering No ends the job
    // silently.
    if (inspection.joinedExists
        && !m_view.askYesNo({JobView::Message::Icon::Question, ProductName(),
                             ReplaceJoinedQuestion(joinedPath, m_settings.language)}))
        return;
    // Stored in a member so that the observer callbacks can show progress against the joined
    // file's full length.
    m_joinedLength = inspection.joinedLength;
    if (!checkFreeSpace(joinedPath, m_joinedLength))
        return;

    // The busy look appears only after every check has passed, so an early refusal leaves the
    // window idle.
    m_view.showBusyLook();
    logBoth(JoinStartLine(script.pathOf(script.scriptName), joinedPath, m_joinedLength));
    // JoinPieces reports each piece, the progress and each deleted file back through this job's
    // JoinObserver methods.
    if (const auto error = JoinPieces(script, inspection.joinedExists, m_settings.language, *this)) {
        report(*error);
        return;
    }
    logBoth(JoinFinishedLine(m_settings.language));
    m_view.showStepCaption(FinishedCaption());
    // The idle look comes before the completion message is scheduled, because a later showBusyLook
    // calls off a completion message that is still due.
    m_view.showIdleLook();
    m_view.scheduleCompletionMessage(JobKind::Join);
}

std::optional<QString> JoinJob::chooseScript()
{
    JobView::FileRequest request;
    request.title = JoinScriptDialogTitle(m_settings.language);
    request.initialFolder = m_settings.splitFolder;
    request.nameFilters = {JoinScriptFilter(m_settings.language)};
    return m_view.chooseFile(request);
}

bool JoinJob::checkFreeSpace(const QString &joinedPath, qint64 joinedLength)
{
    // The volume is looked up by the path where the joined file will be written.
    const VolumeInfo volume = VolumeOf(joinedPath);
    const FreeSpaceCheck check = CheckFreeSpaceFor(volume.drive, volume.totalBytes, volume.availableBytes, joinedPath,
                                                   joinedLength, m_settings.language);
    if (check.enough)
        return true;
    // A refusal is logged and shown with the product name as its title.
    m_view.writeLogLine(check.logLine);
    m_view.showMessage({JobView::Message::Icon::Critical, ProductName(), check.message});
    return false;
}

void JoinJob::report(const RuntimeError &error)
{
    // The window looks idle again; the status box keeps the lines that tell how far the
    // job got.
    m_view.showStepCaption(QString());
    m_view.showIdleLook();
    // A full disk gets its own text under the program's title instead of an error number and a
    // description.
    if (error.number == RuntimeError::DiskFull) {
        m_view.showMessage({JobView::Message::Icon::Critical, ProgramTitle, DiskFullMessage(m_settings.language)});
    } else if (IsJoinRefusal(error)) {
        // The text already says why, in the current language.
        m_view.writeLogLine(error.description);
        m_view.showMessage({JobView::Message::Icon::Critical, ProductName(), error.description});
    } else {
        // Any other error goes through ShowError, which stays silent for numbers of zero or below.
        ShowError(m_view, error);
    }
}

// The piece number is ignored; the offset is shown as the bytes already done.
void JoinJob::pieceStarting(int, qint64 offset, const QString &pieceName)
{
    m_view.showStepCaption(JoiningCaption(pieceName, m_settings.language));
    m_view.Log(JoiningStatusLine(pieceName, m_settings.language));
    m_view.showProgress(offset, m_joinedLength);
}

void JoinJob::bytesCopied(qint64 joinedLength)
{
    // The argument counts the bytes joined so far against the total, so 512 of 2048 bytes fills a
    // quarter of the bar.
    m_view.showProgress(joinedLength, m_joinedLength);
}

void JoinJob::pieceJoined(const QString &pieceName)
{
    logBoth(PieceJoinedLine(pieceName, m_settings.language));
}

void JoinJob::fileDeleted(const QString &fileName)
{
    logBoth(PieceReplacedLine(fileName, m_settings.language));
}

void JoinJob::logBoth(const QString &text)
{
    // Each line goes to the log file first and then to the status box.
    m_view.writeLogLine(text);
    m_view.Log(text);
}
