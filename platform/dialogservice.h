// Message boxes go through here, so that a test can answer them and read what they
// showed instead of a person clicking.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

struct MessageRequest
{
    QWidget *parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Shows the message modally and returns the button that closed it.
QMessageBox::StandardButton showMessage(const MessageRequest &request);

// Answers every message by this function instead of a dialog while it is set; an empty
// function restores the dialogs.
using MessageAnswerer = std::function<QMessageBox::StandardButton(const MessageRequest &)>;
void setMessageAnswerer(MessageAnswerer answerer);
