// The one door through which a program asks its user with a standard dialog: message
// boxes, the open-file dialog and the folder picker. Windows call Dialogs(); the
// standard service shows QMessageBox and QFileDialog, and a test installs its own
// service to answer the dialogs and read what they showed, without a person.
#pragma once

#include <QString>

#include <optional>

class QWidget;

class DialogService
{
public:
    enum class Icon { None, Information, Warning, Critical };

    struct Message
    {
        Icon icon = Icon::None;
        QString title;
        QString text; // lines separated by "\n"
    };

    struct OpenFileRequest
    {
        QString title;
        QString initialFolder; // where the dialog starts when initialFile is empty
        QString initialFile;   // full path proposed, or ""
        bool fileMustExist = true;
    };

    virtual ~DialogService() = default;

    // Shows the message with one OK button and returns when it is closed.
    virtual void showMessage(QWidget *parent, const Message &message) = 0;
    // The chosen file's full path; nothing when the user cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const OpenFileRequest &request) = 0;
    // The chosen folder; nothing when the user cancelled.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &initialFolder) = 0;
};

// The service in use: the standard dialogs unless another was installed.
DialogService &Dialogs();
// Installs service (not owned) for every later dialog; nullptr brings back the standard dialogs.
void SetDialogService(DialogService *service);
