// The one door through which a program asks its user with a standard dialog: message
// boxes, the open and save file dialogs, the folder picker, the colour dialog, the print
// dialog and the page set-up dialog. Windows call Dialogs(); the standard service shows
// Qt's dialogs, and a test installs its own service to answer the dialogs and read what
// they showed, without a person.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

class DialogService
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    struct Message
    {
        Icon icon = Icon::None;
        QString title;
        QString text; // lines separated by "\n"
    };

    // What a file dialog shows: its title, where it starts and the kinds of file it offers.
    struct FileRequest
    {
        QString title;
        QString initialFolder; // where the dialog starts when initialFile is empty
        QString initialFile;   // full path proposed, or ""
        QStringList nameFilters; // "Description (*.x *.y)", the first one chosen; none: every file
        QString defaultSuffix;   // added to a name the user typed without an extension
    };

    struct OpenFileRequest : FileRequest
    {
        bool fileMustExist = true;
    };

    struct SaveFileRequest : FileRequest
    {
        bool confirmOverwrite = true; // ask before an existing file is replaced
    };

    struct ColorRequest
    {
        QColor initial;
        QList<QColor> customColors; // the dialog's own colours, in its order
    };

    // What a print dialog lets the user choose besides the printer. The printer carries
    // the preset choice in (print range, from and to page) and the user's choice out.
    struct PrintChoices
    {
        int lowestPage = 0; // lowest and highest page both 0: any pages
        int highestPage = 0;
        bool selectionOffered = false;
        bool pageRangeOffered = true;
        bool printToFileOffered = true;
    };

    virtual ~DialogService() = default;

    // Shows the message with one OK button and returns when it is closed.
    virtual void showMessage(QWidget *parent, const Message &message) = 0;
    // Shows the question with the buttons Yes and No, No being the default, and returns
    // whether the user chose Yes; closing the box is No.
    virtual bool askYesNo(QWidget *parent, const Message &question) = 0;
    // The chosen file's full path; nothing when the user cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const OpenFileRequest &request) = 0;
    // The full path to save to; nothing when the user cancelled.
    virtual std::optional<QString> saveFile(QWidget *parent, const SaveFileRequest &request) = 0;
    // The chosen folder; nothing when the user cancelled. The title says what the folder
    // is for; the picker starts in initialFolder.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &initialFolder) = 0;
    // The chosen colour; nothing when the user cancelled.
    virtual std::optional<QColor> chooseColor(QWidget *parent, const ColorRequest &request) = 0;
    // Lets the user choose the printer and the pages for printer; false when the user
    // cancelled, and printer is then as it was.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer, const PrintChoices &choices) = 0;
    // Lets the user choose the paper of printer; false when the user cancelled.
    virtual bool setUpPage(QWidget *parent, QPrinter &printer) = 0;
};

// The service in use: the standard dialogs unless another was installed.
DialogService &Dialogs();
// Installs service (not owned) for every later dialog; nullptr brings back the standard dialogs.
void SetDialogService(DialogService *service);
