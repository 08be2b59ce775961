// A dialog service for tests: while it lives it answers every dialog the program asks
// for, without a person, and keeps what each showed. File dialogs take their answers
// from a queue; an empty queue, or an answer of nothing, is a cancel. The colour dialog
// gives colorAnswer. The print dialog confirms the printer it was given, or the one named
// in printerAnswer, after choosePages has chosen on it as a user would, and cancels when
// printerAnswer holds nothing. The page set-up dialog gives pageSetupAnswer.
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
    std::optional<QString> saveFile(QWidget *parent, const SaveFileRequest &request) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &initialFolder) override;
    std::optional<QColor> chooseColor(QWidget *parent, const ColorRequest &request) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer, const PrintChoices &choices) override;
    bool setUpPage(QWidget *parent, QPrinter &printer) override;

    QList<Message> messages;
    QList<OpenFileRequest> openFileRequests;
    QList<std::optional<QString>> openFileAnswers;
    QList<SaveFileRequest> saveFileRequests;
    QList<std::optional<QString>> saveFileAnswers;
    std::optional<QString> folderAnswer;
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

    // The message texts, and each one's icon and title as "icon|title".
    QStringList messageTexts() const;
};
