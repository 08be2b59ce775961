// The split job, step by step, and how it shows the writer's reports.
#include "partora/windows/splitjob.h"

#include "partora/services/language.h"
#include "partora/services/logfile.h"
#include "partora/services/productinfo.h"
#include "partora/services/registry.h"
#include "partora/services/settingskeys.h"
#include "partora/split/freespace.h"
#include "partora/split/sizerules.h"
#include "partora/split/splitsafety.h"
#include "partora/split/splittexts.h"
#include "partora/widgets/elidedlabel.h"
#include "partora/widgets/longprogressbar.h"
#include "partora/windows/frmmain.h"
#include "partora/windows/showerror.h"
#include "platform/dialogservice.h"
#include "platform/rounding.h"
#include "platform/volumeinfo.h"

#include <QApplication>
#include <QCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The title of the program's own refusals, as distinct from the product name.
const QString ProgramTitle = QStringLiteral("Partorra");

QString splitFolder()
{
    return RegReadText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::SplitPath, QString());
}

} // namespace

SplitJob::SplitJob(frmMain &window)
    : m_window(window)
{
}

void SplitJob::run()
{
    m_window.lblMeldung->hide();
    // A completion message still pending from the last job would wipe this job's status.
    m_window.Timer2->stop();

    const double pieceSize = roundHalfEven(PieceSizeBytes());
    if (pieceSize < 1)
        return;
    const auto source = SelectSourceFile();
    if (!source || source->isEmpty())
        return;
    m_sourcePath = *source;
    const QFileInfo sourceInfo(m_sourcePath);
    if (!sourceInfo.isFile()) {
        ShowError(RuntimeError::withNumber(RuntimeError::FileNotFound, m_sourcePath));
        return;
    }
    m_sourceLength = sourceInfo.size();
    if (m_sourceLength < pieceSize) {
        Dialogs().showMessage(&m_window, {DialogService::Icon::Information, ProductName(),
                                          SourceTooSmallMessage(gLanguage)});
        return;
    }
    const NumberOrError sizeInKB = NumberOf(m_window.cboSize->currentText());
    if (sizeInKB.error) {
        ShowError(*sizeInKB.error);
        return;
    }
    if (!CheckFreeSpace())
        return;
    if (!CheckMinimumSplitSize()) {
        m_window.cboSize->setFocus(Qt::OtherFocusReason);
        return;
    }

    m_window.txtStatus->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    logBoth(SourceLine(m_sourcePath, m_sourceLength));
    m_window.txtTime->setEnabled(false);

    const auto error = WritePiecesAndScript(m_sourcePath, m_sourceLength, static_cast<qint64>(pieceSize),
                                            m_window.Check1->isChecked(), gLanguage, *this);
    if (error) {
        returnToIdleLook();
        if (error->number == RuntimeError::DiskFull) {
            Dialogs().showMessage(&m_window, {DialogService::Icon::Critical, ProgramTitle, DiskFullMessage(gLanguage)});
        } else if (IsSplitRefusal(*error)) {
            // Nothing was written; the writer's text already says why, in the current language.
            WriteLogLine(error->description);
            Dialogs().showMessage(&m_window, {DialogService::Icon::Critical, ProductName(), error->description});
        } else {
            ShowError(*error);
        }
        return;
    }

    logBoth(SplitFinishedLine(gLanguage));
    RegWriteText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, m_sourcePath);
    m_window.labelInfo->setText(FinishedCaption());
    m_window.pgb1->hide();
    QApplication::restoreOverrideCursor();
    m_window.repaint();
    m_window.txtTime->setEnabled(true);
    m_window.Timer2->start(3000);
}

double SplitJob::PieceSizeBytes()
{
    const double bytes = PieceSizeBytesFor(m_window.txtSizeKB->text());
    if (bytes <= 0) {
        Dialogs().showMessage(&m_window, {DialogService::Icon::None, ProgramTitle, InvalidSizeMessage()});
        m_window.cboSize->setFocus(Qt::OtherFocusReason);
        return 0;
    }
    return bytes;
}

std::optional<QString> SplitJob::SelectSourceFile()
{
    DialogService::OpenFileRequest request;
    request.title = QStringLiteral("Datei zum Spliten auswählen");
    request.initialFolder = splitFolder();
    request.initialFile =
        RegReadText(RegistryRoot::CurrentUser, SettingsKey::Optionen, SettingsValue::LastFile, QString());
    request.fileMustExist = true;
    return Dialogs().openFile(&m_window, request);
}

bool SplitJob::CheckFreeSpace()
{
    const VolumeInfo volume = VolumeOf(splitFolder());
    const FreeSpaceCheck check = CheckFreeSpaceFor(volume.drive, volume.totalBytes, volume.availableBytes,
                                                   m_sourcePath, m_sourceLength, gLanguage);
    if (check.enough)
        return true;
    WriteLogLine(check.logLine);
    Dialogs().showMessage(&m_window, {DialogService::Icon::Critical, ProductName(), check.message});
    return false;
}

bool SplitJob::CheckMinimumSplitSize()
{
    const WholeNumberOrError sizeInKB = WholeNumberOf(m_window.cboSize->currentText());
    if (sizeInKB.error) {
        ShowError(*sizeInKB.error);
        return false;
    }
    const PieceLimitCheck check = CheckPieceLimit(m_sourceLength, sizeInKB.number);
    if (check.accepted)
        return true;
    WriteLogLine(PieceLimitLogLine());
    Dialogs().showMessage(&m_window,
                          {DialogService::Icon::Critical, ProductName(), PieceLimitMessage(check.smallestSizeKB)});
    return false;
}

void SplitJob::pieceStarting(int, qint64 offset, const QString &pieceName)
{
    m_window.pgb1->show();
    m_window.pgb1->setLongRange(0, m_sourceLength);
    m_window.pgb1->setLongValue(offset);
    m_window.labelInfo->setText(CopyingCaption(pieceName, gLanguage));
    m_window.Log(CopyingStatusLine(pieceName, gLanguage));
    redraw();
}

void SplitJob::pieceReplaced(const QString &pieceName)
{
    logBoth(PieceReplacedLine(pieceName, gLanguage));
}

void SplitJob::pieceWritten(const QString &pieceName)
{
    logBoth(PieceWrittenLine(pieceName, gLanguage));
}

void SplitJob::logBoth(const QString &text)
{
    WriteLogLine(text);
    m_window.Log(text);
}

// After a failed write: the window looks idle again, and the status box keeps the
// lines that tell how far the job got.
void SplitJob::returnToIdleLook()
{
    QApplication::restoreOverrideCursor();
    m_window.pgb1->hide();
    m_window.labelInfo->clear();
    m_window.txtTime->setEnabled(true);
    m_window.repaint();
}

// Shows the new step at once. Pending paint and timer events are handled too, so the
// desktop does not take the window for hung; clicks and keys wait until the job ends.
void SplitJob::redraw()
{
    m_window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
