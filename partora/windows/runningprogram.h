// What the program keeps for as long as it runs: the lock that tells a second copy that
// this one runs, and the one help window. Both belong to the application object: the
// RunningProgram is its child, made when first asked for, so it lives exactly as long as
// the application and no global of ours holds it.
#pragma once

#include "platform/singleinstance.h"

#include <QObject>
#include <QPointer>

#include <optional>

class HelpWindow;

class RunningProgram : public QObject
{
    Q_OBJECT

public:
    // The RunningProgram of the application object, which must exist.
    static RunningProgram &current();

    // True when no other copy of the program runs for this user. The first call takes
    // the lock (taking over the lock of a copy that died); it is held from then on.
    bool isFirstInstance();

    // The help window on helpFile: the one open when it shows that file, otherwise a
    // new one, which replaces a window on another file.
    HelpWindow *helpWindow(const QString &helpFile);

private:
    explicit RunningProgram(QObject *application);

    std::optional<SingleInstanceLock> m_instanceLock;
    QPointer<HelpWindow> m_helpWindow;
};
