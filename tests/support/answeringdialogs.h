// A dialog service for tests: while it lives it answers every dialog the program asks
// for, without a person, and keeps what each showed. Open-file dialogs and folder
// pickers take their answers from a queue; an empty queue, or an answer of nothing, is
// a cancel. The print dialog confirms the printer it was given, or the one named in
// printerAnswer, and cancels when printerAnswer holds nothing.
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

    // Every message shown, each as "icon|title|text".
    QStringList shownMessages() const;
};

// A message as the tests compare it: "icon|title|text", the icon by its name.
QString describeMessage(const DialogService::Message &message);

// Checks, where QCOMPARE would stand, that dialogs showed exactly one message and that
// it had this icon, title and text; a failure lists what was shown.
#define COMPARE_SHOWN_MESSAGE(dialogs, icon, title, text)                                                    \
    QCOMPARE((dialogs).shownMessages(), QStringList{describeMessage({(icon), (title), (text)})})
