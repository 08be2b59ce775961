// Partora, the file splitter: starts the main window and the event loop. Started with
// one argument, a join script (as a file manager opens one), it joins that script's
// pieces once the window shows.
#include "partora/windows/frmmain.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Partora"));
    QApplication::setOrganizationName(QStringLiteral("Quorvin"));
    // The message boxes in the same font as the windows.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    frmMain window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2) {
        const QString script = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, script] { window.joinScript(script); });
    }
    return QApplication::exec();
}
