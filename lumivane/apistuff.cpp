// The library's folder and the help window.
#include "lumivane/apistuff.h"

#include "lumivane/helptopicwindow.h"
#include "platform/librarypath.h"

#include <QFileInfo>

namespace Lumivane {

namespace {

// Its address lies within the library's loaded code, so the module containing it is the library
// file rather than the program that loaded it.
const int AnchorInLibrary = 0;

} // namespace

QString LibraryFolder()
{
    const QString path = modulePathContaining(&AnchorInLibrary);
    // An empty path stays empty instead of going through QFileInfo.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void ShowHelpTopic(const QString &helpFile, const QString &topic)
{
    // When open gives no window, nothing is shown or reported.
    if (auto *window = HelpTopicWindow::open(helpFile, topic))
        window->show();
}

} // namespace Lumivane
