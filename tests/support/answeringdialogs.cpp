// The answering dialog service for tests.
#include "tests/support/answeringdialogs.h"

#include <QPrinter>

// Installs this object as the dialog service for as long as it lives; the destructor hands nullptr
// back.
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

bool AnsweringDialogs::askYesNo(QWidget *, const Message &question)
{
    questions << question;
    // An empty queue answers No without taking anything; otherwise the first answer is used up, so
    // a second question gets the second answer.
    return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
}

std::optional<QString> AnsweringDialogs::openFile(QWidget *, const OpenFileRequest &request)
{
    openFileRequests << request;
    // Each call consumes one queued answer, so a test queues one per dialog it expects.
    return openFileAnswers.isEmpty() ? std::nullopt : openFileAnswers.takeFirst();
}

std::optional<QString> AnsweringDialogs::saveFile(QWidget *, const SaveFileRequest &request)
{
    saveFileRequests << request;
    return saveFileAnswers.isEmpty() ? std::nullopt : saveFileAnswers.takeFirst();
}

std::optional<QString> AnsweringDialogs::chooseFolder(QWidget *, const QString &title, const QString &initialFolder)
{
    folderRequests << FolderRequest{title, initialFolder};
    return folderAnswers.isEmpty() ? std::nullopt : folderAnswers.takeFirst();
}

std::optional<QColor> AnsweringDialogs::chooseColor(QWidget *, const ColorRequest &request)
{
    colorRequests << request;
    // Unlike the queues, colorAnswer is not used up and answers every colour request alike.
    return colorAnswer;
}

bool AnsweringDialogs::setUpPrinter(QWidget *, QPrinter &printer, const PrintChoices &choices)
{
    printRequests << printer.printerName();
    printChoices << choices;
    if (!printerAnswer)
        return false;
    if (!printerAnswer->isEmpty())
        printer.setPrinterName(*printerAnswer);
    // choosePages runs after the name is set, so it chooses on the printer that will be used.
    if (choosePages)
        choosePages(printer);
    return true;
}

bool AnsweringDialogs::setUpPage(QWidget *, QPrinter &)
{
    ++pageSetupRequests;
    return pageSetupAnswer;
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
    static const char *const iconNames[] = {"None", "Information", "Warning", "Critical", "Question"};
    // The icon's integer value indexes iconNames, so the names must follow the enum's order; an
    // icon of value 2 gives Warning|title|text.
    return QLatin1String(iconNames[static_cast<int>(message.icon)]) + u'|' + message.title + u'|' + message.text;
}
