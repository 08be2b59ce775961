// A job view for the tests of the split and the join job: it records each call as one
// line, in order, and answers the open-file dialog and questions as told.
#pragma once

#include "partora/split/splitjob.h"

#include <QStringList>

// Records each call as one line, with the test folder written as <dir>.
class RecordingView : public SplitJobView
{
public:
    explicit RecordingView(const QString &folder)
        : m_folder(folder)
    {
    }

    QStringList events;
    std::optional<QString> chosenFile;
    bool answer = false;

    std::optional<QString> chooseFile(const FileRequest &request) override
    {
        record(QStringLiteral("choose \"%1\" in %2 offering %3")
                   .arg(request.title, request.initialFolder, request.nameFilters.join(u';')));
        return chosenFile;
    }
    void showMessage(const Message &message) override
    {
        static const QStringList icons = {"plain", "information", "warning", "critical", "question"};
        record(QStringLiteral("message %1 %2: %3").arg(icons[int(message.icon)], message.title, message.text));
    }
    bool askYesNo(const Message &question) override
    {
        record(QStringLiteral("ask %1: %2").arg(question.title, question.text));
        return answer;
    }
    void writeLogLine(const QString &text) override { record(QStringLiteral("log file: ") + text); }
    void hideCompletionMessage() override { record(QStringLiteral("hide completion")); }
    void showBusyLook() override { record(QStringLiteral("busy")); }
    void showStepCaption(const QString &caption) override { record(QStringLiteral("caption: ") + caption); }
    void Log(const QString &text) override { record(QStringLiteral("status: ") + text); }
    void showProgress(qint64 done, qint64 total) override { record(QStringLiteral("progress %1/%2").arg(done).arg(total)); }
    void showIdleLook() override { record(QStringLiteral("idle")); }
    void scheduleCompletionMessage(JobKind kind) override
    {
        record(kind == JobKind::Join ? QStringLiteral("completion of a join") : QStringLiteral("completion of a split"));
    }
    void focusSizeBox() override { record(QStringLiteral("focus size box")); }
    void rememberLastFile(const QString &sourcePath) override { record(QStringLiteral("last file ") + sourcePath); }

private:
    void record(QString event) { events << event.replace(m_folder, QStringLiteral("<dir>")); }
    QString m_folder;
};

