// A dialog service for tests: while it lives it answers every dialog the program asks
// for, without a person, and keeps what each showed. Open-file dialogs and folder
// pickers take their answers from a queue; an empty queue, or an answer of nothing, is
// a cancel. The print dialog confirms the printer it was given, or the one named in
// printerAnswer, and cancels when printerAnswer holds nothing.
#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class AnsweringDialogs : public DialogService
{
public:
    AnsweringDialogs();
    ~AnsweringDialogs() override;

    void showMessage(QWidget *parent, const Message &message) override;
    std::optional<QString> openFile(QWidget *parent, const OpenFileRequest &request) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &initialFolder) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;

    struct FolderRequest
    {
        QString title;
        QString initialFolder;
    };

    QList<Message> messages;
    QList<OpenFileRequest> openFileRequests;
    QList<std::optional<QString>> openFileAnswers;
    QList<FolderRequest> folderRequests;
    QList<std::optional<QString>> folderAnswers;
    // The printer names the print dialog was opened with.
    QStringList printRequests;
    // Empty: confirm the printer as given. Nothing: cancel.
    std::optional<QString> printerAnswer = QString();
    // Called for every message as it is shown, for a test that must act while it is open.
    std::function<void(const Message &)> onMessage;

    // The message texts, and each one's icon and title as "icon|title".
    QStringList messageTexts() const;
};
