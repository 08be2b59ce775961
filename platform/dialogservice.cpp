// The standard dialog service: Qt's message box, file, colour, print and page set-up dialogs.
#include "platform/dialogservice.h"

#include "platform/windowframe.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace {

// Icon::None, and any value not listed, fall through to NoIcon.
QMessageBox::Icon messageBoxIcon(DialogService::Icon icon)
{
    switch (icon) {
    case DialogService::Icon::Information: return QMessageBox::Information;
    case DialogService::Icon::Warning: return QMessageBox::Warning;
    case DialogService::Icon::Critical: return QMessageBox::Critical;
    case DialogService::Icon::Question: return QMessageBox::Question;
    case DialogService::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

class StandardDialogService : public DialogService
{
public:
    void showMessage(QWidget *parent, const Message &message) override
    {
        QMessageBox box(messageBoxIcon(message.icon), message.title, message.text, QMessageBox::Ok, parent);
        // Plain text shows markup in the message literally, for message boxes and questions alike.
        box.setTextFormat(Qt::PlainText);
        // Qt centres the box on its window before the window manager adds the title bar;
        // once framed, the whole frame stands in the middle of the window's frame.
        if (parent) {
            // The callback centres the box's whole frame on the frame of parent's window. With
            // that frame at (100,100), 800 by 600, its centre is (499,399); a 300 by 150 box frame
            // then moves to (349,324). The callback returns true after placing it.
            PlaceAgainWhenFramed(&box, QMargins(), [&box, parent](const QMargins &) {
                const QRect over = parent->window()->frameGeometry();
                const QRect frame = box.frameGeometry();
                box.move(over.center() - QPoint(frame.width() / 2, frame.height() / 2));
                return true;
            });
        }
        box.exec();
    }

    bool askYesNo(QWidget *parent, const Message &question) override
    {
        QMessageBox box(messageBoxIcon(question.icon), question.title, question.text,
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        // Both Enter and Escape, as well as closing the box, give No.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> openFile(QWidget *parent, const OpenFileRequest &request) override
    {
        QFileDialog dialog(parent, request.title);
        setUpFileDialog(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // With fileMustExist false, the user may also type a name that does not exist yet.
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        return chosenFile(dialog);
    }

    std::optional<QString> saveFile(QWidget *parent, const SaveFileRequest &request) override
    {
        QFileDialog dialog(parent, request.title);
        setUpFileDialog(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The option is the inverse of the request: confirmOverwrite true clears
        // DontConfirmOverwrite.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        return chosenFile(dialog);
    }

    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &initialFolder) override
    {
        QFileDialog dialog(parent, title, initialFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // Qt's own picker also says above its folder list what the folder is for.
        dialog.setLabelText(QFileDialog::LookIn, title);
        // A cancelled dialog, or one that returns no selection, gives nothing; otherwise the first
        // path is returned in native separators.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }

    std::optional<QColor> chooseColor(QWidget *parent, const ColorRequest &request) override
    {
        // Copies at most as many colours as the dialog has custom slots; extra colours are
        // ignored, and slots beyond the list keep their colours. These slots are shared by every
        // QColorDialog in the process.
        for (int i = 0; i < request.customColors.size() && i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, request.customColors[i]);
        QColorDialog dialog(request.initial, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.selectedColor();
    }

    bool setUpPrinter(QWidget *parent, QPrinter &printer, const PrintChoices &choices) override
    {
        QPrintDialog dialog(&printer, parent);
        // When both bounds are 0, the range the dialog offers is left as it was.
        if (choices.lowestPage != 0 || choices.highestPage != 0)
            dialog.setMinMax(choices.lowestPage, choices.highestPage);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, choices.selectionOffered);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, choices.pageRangeOffered);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, choices.printToFileOffered);
        return dialog.exec() == QDialog::Accepted;
    }

    bool setUpPage(QWidget *parent, QPrinter &printer) override
    {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Shared by openFile and saveFile, so both start in the same place and offer the same filters.
    static void setUpFileDialog(QFileDialog &dialog, const FileRequest &request)
    {
        if (request.initialFile.isEmpty()) {
            dialog.setDirectory(request.initialFolder);
        } else {
            // A proposed file opens the dialog in its own folder with its name filled in.
            const QFileInfo proposed(request.initialFile);
            dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        }
        // An empty list keeps the dialog's default filter, which shows every file.
        if (!request.nameFilters.isEmpty())
            dialog.setNameFilters(request.nameFilters);
        dialog.setDefaultSuffix(request.defaultSuffix);
    }

    static std::optional<QString> chosenFile(QFileDialog &dialog)
    {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }
};

// Not owned; Dialogs reads it on each call, so an installed service takes effect for the next
// dialog.
DialogService *installedService = nullptr;

} // namespace

DialogService &Dialogs()
{
    static StandardDialogService standard;
    // The standard service is built on the first call and used whenever nothing is installed.
    return installedService ? *installedService : standard;
}

void SetDialogService(DialogService *service)
{
    // Only the pointer is kept: the caller must keep service alive until it installs another one
    // or nullptr.
    installedService = service;
}
