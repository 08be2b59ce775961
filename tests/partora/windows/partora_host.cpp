// Runs the real main window in a process of its own, for the tests of what ends the
// program. Every message box is answered at once and printed to standard output as
// "message: <title>|<text>". Then it does what its arguments say:
//   partora_host wait                      keeps running until it is killed
//   partora_host exit-button X Y           moves the window to X, Y (pixels), clicks Exit
//   partora_host exit-menu X Y             moves the window to X, Y, chooses File, Exit
//   partora_host split FILE                splits FILE at the size shown and keeps running,
//                                          to look at the window after a split
//   partora_host help TOPIC                opens the help at a topic number and keeps running
#include "partora/windows/frmmain.h"
#include "partora/windows/helpwindow.h"
#include "tests/support/answeringdialogs.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AnsweringDialogs dialogs;
    dialogs.onMessage = [](const DialogService::Message &message) {
        std::printf("message: %s|%s\n", qPrintable(message.title), qPrintable(message.text));
        std::fflush(stdout);
    };
    const QStringList args = app.arguments();
    frmMain window;
    window.show();
    std::printf("running\n");
    std::fflush(stdout);
    if (args.value(1) == u"wait")
        return QApplication::exec();
    if (args.value(1) == u"help" && args.size() == 3) {
        ShowHelpContext(args[2].toInt());
        return QApplication::exec();
    }
    if (args.value(1) == u"split" && args.size() == 3) {
        dialogs.openFileAnswers << args[2];
        QTest::qWait(200);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdStart")), Qt::LeftButton);
        return QApplication::exec();
    }
    if (args.size() != 4)
        return 2;
    // Under a window manager the frame moves once the window is framed, a moment later.
    if (!QTest::qWaitForWindowExposed(&window))
        return 4;
    const QPoint corner(args[2].toInt(), args[3].toInt());
    window.move(corner);
    if (!QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == corner; }, 2000))
        return 5;
    QTest::qWait(50);
    if (args[1] == u"exit-button")
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdExit")), Qt::LeftButton);
    else if (args[1] == u"exit-menu")
        window.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
    return 3; // Exit ends the program itself; reaching here is a fault
}
