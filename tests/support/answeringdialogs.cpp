// The answering dialog service for tests.
#include "tests/support/answeringdialogs.h"

#include <QPrinter>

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

std::optional<QString> AnsweringDialogs::chooseFolder(QWidget *, const QString &title, const QString &initialFolder)
{
    folderRequests << FolderRequest{title, initialFolder};
    return folderAnswers.isEmpty() ? std::nullopt : folderAnswers.takeFirst();
}

bool AnsweringDialogs::setUpPrinter(QWidget *, QPrinter &printer)
{
    printRequests << printer.printerName();
    if (!printerAnswer)
        return false;
    if (!printerAnswer->isEmpty())
        printer.setPrinterName(*printerAnswer);
    return true;
}

QStringList AnsweringDialogs::shownMessages() const
{
    QStringList shown;
    for (const Message &message : messages)
        shown << describeMessage(message);
    return shown;
}

QString describeMessage(const DialogService::Message &message)
{
    static const char *const iconNames[] = {"None", "Information", "Warning", "Critical"};
    return QLatin1String(iconNames[static_cast<int>(message.icon)]) + u'|' + message.title + u'|' + message.text;
}
