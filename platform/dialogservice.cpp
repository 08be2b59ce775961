// Message boxes, answerable by tests.
#include "platform/dialogservice.h"

namespace {

MessageAnswerer &answerer()
{
    static MessageAnswerer instance;
    return instance;
}

} // namespace

QMessageBox::StandardButton showMessage(const MessageRequest &request)
{
    if (answerer())
        return answerer()(request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, request.parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setMessageAnswerer(MessageAnswerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}
