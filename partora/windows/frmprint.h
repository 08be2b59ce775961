// The print preview of the log: the log laid out in pages with its running text, a
// toolbar to zoom ("Whole Page", "Page Width", "Two Pages"), to go from page to page and
// to print through the system's print dialog. Its texts are German in both languages,
// the preview's own English.
#pragma once

#include "partora/printing/logprintout.h"
#include "partora/windows/secondarywindow.h"

#include <QPrinter>

class HoverButton;
class LogPreview;
class QLabel;
class QToolBar;

class frmPrint : public SecondaryWindow
{
    Q_OBJECT

public:
    // logFile: the log to lay out; ownerWidthTwips: the owner's width, which the
    // preview takes over.
    frmPrint(QWidget *owner, const QPoint &ownerCornerTwips, int ownerWidthTwips, const QString &logFile);
    ~frmPrint() override;

private:
    QToolBar *createToolBar();
    void showPage(int page);
    void showPageNumber();
    void print();

    QPrinter m_printer;
    LogPrintout m_printout;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_pageNumber = nullptr;
    LogPreview *VP = nullptr; // in place of the outside preview control of that name
    HoverButton *cmdExit = nullptr;
};
