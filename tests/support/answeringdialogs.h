// A dialog service for tests: while it lives it answers every dialog the program asks
// for, without a person, and keeps what each showed. Open-file dialogs take their answers
// from a queue; an empty queue, or an answer of nothing, is a cancel.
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

    QList<Message> messages;
    QList<OpenFileRequest> openFileRequests;
    QList<std::optional<QString>> openFileAnswers;
    std::optional<QString> folderAnswer;
    // Called for every message as it is shown, for a test that must act while it is open.
    std::function<void(const Message &)> onMessage;

    // The message texts, and each one's icon and title as "icon|title".
    QStringList messageTexts() const;
};
