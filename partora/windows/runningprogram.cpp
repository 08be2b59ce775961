/*
 * Keeps one RunningProgram as a direct child of the application object, found by current() or made
 * there on first request, holding the instance lock, taken lazily, and the help window.
 */
#include "partora/windows/runningprogram.h"

#include "partora/windows/helpwindow.h"

#include <QCoreApplication>

RunningProgram &RunningProgram::current()
{
    QCoreApplication *application = QCoreApplication::instance();
    auto *program = application->findChild<RunningProgram *>(QString(), Qt::FindDirectChildrenOnly);
    return program ? *program : *new RunningProgram(application);
}

RunningProgram::RunningProgram(QObject *application)
    : QObject(application)
{
}

bool RunningProgram::isFirstInstance()
{
    if (!m_instanceLock)
        m_instanceLock.emplace(QStringLiteral("Partora"));
    return m_instanceLock->isFirstInstance();
}

HelpWindow *RunningProgram::helpWindow(const QString &helpFile)
{
    if (m_helpWindow && m_helpWindow->helpFile() != helpFile)
        delete m_helpWindow;
    // Also reached when a closed window, deleted on close, left the QPointer null.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(helpFile);
    return m_helpWindow;
}
