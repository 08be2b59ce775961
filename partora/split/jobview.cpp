// How a job reports an unexpected error.
#include "partora/split/jobview.h"

#include "partora/services/errortext.h"
#include "partora/services/productinfo.h"

// Reports only errors with a positive number, first as a critical message and then as one log
// line.
void ShowError(JobView &view, const RuntimeError &error)
{
    // A number of zero or below counts as no error, so nothing is shown or logged.
    if (error.number <= 0)
        return;
    view.showMessage({JobView::Message::Icon::Critical, ProductName(), ErrorMessageText(error)});
    view.writeLogLine(ErrorLogLine(error));
}
