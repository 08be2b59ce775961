// ShowError: the message box and the log line.
#include "partora/windows/showerror.h"

#include "partora/services/errortext.h"
#include "partora/services/logfile.h"
#include "partora/services/productinfo.h"
#include "platform/dialogservice.h"

// Only the message box's owner comes from parent; the box's text and the log line are built
// separately, by ErrorMessageText and ErrorLogLine.
void ShowError(QWidget *parent, const RuntimeError &error)
{
    if (error.number <= 0)
        return;
    Dialogs().showMessage(parent, {DialogService::Icon::Critical, ProductName(), ErrorMessageText(error)});
    WriteLogLine(ErrorLogLine(error));
}
