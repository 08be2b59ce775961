// A dialog service for tests: while it lives it answers every dialog the program asks
// for, without a person, and keeps what each showed. File dialogs and folder pickers
// take their answers from a queue; an empty queue, or an answer of nothing, is a cancel.
// Questions take theirs from a queue too, and an empty one answers No. The colour dialog
// gives colorAnswer. The print dialog confirms the printer it was given, or the one named
// in printerAnswer, after choosePages has chosen on it as a user would, and cancels when
// printerAnswer holds nothing. The page set-up dialog gives pageSetupAnswer.
#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

class AnsweringDialogs : public DialogService
{
public:
    AnsweringDialogs();
    ~AnsweringDialogs() override;

    void showMessage(QWidget *parent, const Message &message) override;
    bool askYesNo(QWidget *parent, const Message &question) override;
    std::optional<QString> openFile(QWidget *parent, const OpenFileRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const SaveFileRequest &request) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &initialFolder) override;
    std::optional<QColor> chooseColor(QWidget *parent, const ColorRequest &request) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer, const PrintChoices &choices) override;
    bool setUpPage(QWidget *parent, QPrinter &printer) override;

    struct FolderRequest
    {
        QString title;
        QString initialFolder;
    };

    QList<Message> messages;
    // The questions asked, and the answers to give them in turn; none left is No.
    QList<Message> questions;
    QList<bool> questionAnswers;
    QList<OpenFileRequest> openFileRequests;
    QList<std::optional<QString>> openFileAnswers;
    QList<SaveFileRequest> saveFileRequests;
    QList<std::optional<QString>> saveFileAnswers;
    QList<FolderRequest> folderRequests;
    QList<std::optional<QString>> folderAnswers;
    QList<ColorRequest> colorRequests;
    std::optional<QColor> colorAnswer;
    // The printer names the print dialog was opened with, and what it offered each time.
    QStringList printRequests;
    QList<PrintChoices> printChoices;
    // Empty: confirm the printer as given. Nothing: cancel.
    std::optional<QString> printerAnswer = QString();
    std::function<void(QPrinter &)> choosePages;
    int pageSetupRequests = 0;
    bool pageSetupAnswer = true;
    // Called for every message as it is shown, for a test that must act while it is open.
    std::function<void(const Message &)> onMessage;

    // Every message shown, each as "icon|title|text".
    QStringList shownMessages() const;
};

// A message as the tests compare it: "icon|title|text", the icon by its name.
QString describeMessage(const DialogService::Message &message);

// Checks, where QCOMPARE would stand, that dialogs showed exactly one message and that
// it had this icon, title and text; a failure lists what was shown.
#define COMPARE_SHOWN_MESSAGE(dialogs, icon, title, text)                                                    \
    QCOMPARE((dialogs).shownMessages(), QStringList{describeMessage({(icon), (title), (text)})})
