// The one door through which a program asks its user with a standard dialog: message
// boxes, the open-file dialog, the folder picker and the print dialog. Windows call
// Dialogs(); the standard service shows QMessageBox, QFileDialog and QPrintDialog, and a
// test installs its own service to answer the dialogs and read what they showed,
// without a person.
#pragma once

#include <QString>

#include <optional>

class QPrinter;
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
    // The chosen folder; nothing when the user cancelled. The title says what the folder
    // is for; the picker starts in initialFolder.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &initialFolder) = 0;
    // Lets the user choose the printer and the pages for printer; false when the user
    // cancelled, and printer is then as it was.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer) = 0;
};

// The service in use: the standard dialogs unless another was installed.
DialogService &Dialogs();
// Installs service (not owned) for every later dialog; nullptr brings back the standard dialogs.
void SetDialogService(DialogService *service);
