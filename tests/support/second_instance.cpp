// Plays a second running instance of the program for the tests, writing to the same
// per-user store or log file at the same time as the test itself:
//   second_instance store FILE KEY PREFIX COUNT   writes PREFIX0 … PREFIX<COUNT-1> = 0 … COUNT-1
//   second_instance log TAG COUNT                 writes COUNT log lines "TAG n"
//   second_instance append FILE TAG COUNT         appends COUNT lines "TAG n" to FILE as fast as it can
//   second_instance end                           ends the program as its Exit button does
#include "partora/services/logfile.h"
#include "platform/appendonlyfile.h"
#include "platform/userstore.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == u"store") {
        UserStore store(args[2]);
        const int count = args[5].toInt();
        for (int i = 0; i < count; ++i) {
            if (!store.write(args[3], args[4] + QString::number(i), i))
                return 1;
        }
        return 0;
    }
    if (args.size() == 4 && args[1] == u"log") {
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i)
            WriteLogLine(args[2] + u' ' + QString::number(i));
        return 0;
    }
    if (args.size() == 5 && args[1] == u"append") {
        AppendOnlyFile file;
        if (file.open(args[2]))
            return 1;
        const int count = args[4].toInt();
        for (int i = 0; i < count; ++i) {
            // Long enough that many lines cross a page of the file cache as they are written.
            if (file.appendLine(args[3].toUtf8() + ' ' + QByteArray::number(i) + ' ' + QByteArray(150, '.') + "\r\n"))
                return 1;
        }
        return 0;
    }
    if (args.size() == 2 && args[1] == u"end")
        EndProgram();
    return 2;
}
