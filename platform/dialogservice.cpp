// The standard dialog service: QMessageBox, QFileDialog and QPrintDialog.
#include "platform/dialogservice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

QMessageBox::Icon messageBoxIcon(DialogService::Icon icon)
{
    switch (icon) {
    case DialogService::Icon::Information: return QMessageBox::Information;
    case DialogService::Icon::Warning: return QMessageBox::Warning;
    case DialogService::Icon::Critical: return QMessageBox::Critical;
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
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    std::optional<QString> openFile(QWidget *parent, const OpenFileRequest &request) override
    {
        QFileDialog dialog(parent, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (request.initialFile.isEmpty()) {
            dialog.setDirectory(request.initialFolder);
        } else {
            // A proposed file opens the dialog in its own folder with its name filled in.
            const QFileInfo proposed(request.initialFile);
            dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }

    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &initialFolder) override
    {
        QFileDialog dialog(parent, title, initialFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // Qt's own picker also says above its folder list what the folder is for.
        dialog.setLabelText(QFileDialog::LookIn, title);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }

    bool setUpPrinter(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

DialogService *installedService = nullptr;

} // namespace

DialogService &Dialogs()
{
    static StandardDialogService standard;
    return installedService ? *installedService : standard;
}

void SetDialogService(DialogService *service)
{
    installedService = service;
}
