// Partora, the file splitter: starts the main window and the event loop.
#include "partora/windows/frmmain.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Partora"));
    QApplication::setOrganizationName(QStringLiteral("Quorvin"));
    // The desktop matches the windows to the desktop entry, its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("de.quorvin.partora"));
    // The message boxes in the same font as the windows.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    frmMain window;
    window.show();
    return QApplication::exec();
}
