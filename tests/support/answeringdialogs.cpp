// The answering dialog service for tests.
#include "tests/support/answeringdialogs.h"

AnsweringDialogs::AnsweringDialogs()
{
    SetDialogService(this);
}

AnsweringDialogs::~AnsweringDialogs()
{
    SetDialogService(nullptr);
}

void AnsweringDialogs::showMessage(QWidget *, const Message &message)
{
    messages << message;
    if (onMessage)
        onMessage(message);
}

std::optional<QString> AnsweringDialogs::openFile(QWidget *, const OpenFileRequest &request)
{
    openFileRequests << request;
    return openFileAnswers.isEmpty() ? std::nullopt : openFileAnswers.takeFirst();
}

std::optional<QString> AnsweringDialogs::chooseFolder(QWidget *, const QString &, const QString &)
{
    return folderAnswer;
}

QStringList AnsweringDialogs::messageTexts() const
{
    QStringList texts;
    for (const Message &message : messages)
        texts << message.text;
    return texts;
}
