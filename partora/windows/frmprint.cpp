// The print preview: the preview over the log's printout, its toolbar, printing.
#include "partora/windows/frmprint.h"

#include "partora/services/logreading.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/logpreview.h"
#include "partora/windows/showerror.h"
#include "platform/dialogservice.h"
#include "platform/twips.h"

#include <QActionGroup>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The window's height; its width is the owner's, passed in. The toolbar sits at PreviewTopTwips
// and the preview fills from below it down to PreviewBottomTwips, above the OK button at 4095.
constexpr int ClientHeightTwips = 4605;
constexpr int PreviewTopTwips = 120;
constexpr int PreviewBottomTwips = 4035;
// Left, top, width and height in twips, converted as one rectangle when the button is placed.
constexpr QRect OkTwips{5355, 4095, 1335, 435};

// The error a printer that would not take the pages reports.
RuntimeError printerError(const QString &printer)
{
    constexpr int PrinterErrorNumber = 482;
    return {PrinterErrorNumber, QStringLiteral("Druckerfehler: ") + printer};
}

} // namespace

frmPrint::frmPrint(QWidget *owner, const QPoint &ownerCornerTwips, int ownerWidthTwips, const QString &logFile)
    : SecondaryWindow(owner, ownerCornerTwips, Frame::Dialog)
    , m_printer(QPrinter::HighResolution)
    , m_printout(QString())
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowIcon(QIcon(QStringLiteral(":/partora/icons/printer.png")));
    setWindowTitle(QStringLiteral("Logfile: ") + logFile);
    const QSize client(twipsToPixels(ownerWidthTwips), twipsToPixels(ClientHeightTwips));
    setFixedSize(client);

    // The printout is built from the log's text even when reading reported an error; that error is
    // shown last, once the window is complete.
    const LogFileText log = ReadLogFile(logFile);
    m_printout = LogPrintout(log.text);
    m_printout.setRunningText(QStringLiteral("Partoralog||Page %d"));
    m_printer.setDocName(QStringLiteral("Partoralog"));
    // Printer and printout are fully set up before the preview is made on them below.
    LogPrintout::setUpPage(m_printer);

    m_toolBar = createToolBar();
    VP = new LogPreview(m_printout, m_printer, this);
    VP->setObjectName(QStringLiteral("VP"));
    // The preview starts under the toolbar, whose height adjustSize fixed, and always ends at
    // PreviewBottomTwips: with a toolbar h pixels high, its height is pixels(4035) minus
    // pixels(120) minus h.
    const int top = twipsToPixels(PreviewTopTwips) + m_toolBar->height();
    m_toolBar->setGeometry(0, twipsToPixels(PreviewTopTwips), client.width(), m_toolBar->height());
    VP->setGeometry(0, top, client.width(), twipsToPixels(PreviewBottomTwips) - top);

    cmdExit = new HoverButton(QStringLiteral("&OK"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(twipsToPixels(OkTwips));

    // Keeps the page label in step as the preview changes; the call below fills it once at the
    // start.
    connect(VP, &LogPreview::previewChanged, this, &frmPrint::showPageNumber);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    showPageNumber();
    if (log.error)
        ShowError(this, *log.error);
}

frmPrint::~frmPrint() = default;

QToolBar *frmPrint::createToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Page steps show arrows, with their names as tooltips; the rest show their names.
    const auto addIconAction = [this, bar](QStyle::StandardPixmap icon, const QString &name, auto slot) {
        QAction *action = bar->addAction(style()->standardIcon(icon), name, this, slot);
        qobject_cast<QToolButton *>(bar->widgetForAction(action))->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    // Actions appear in the order added: first, previous, the page label, next, last, then the
    // zoom choices and Print.
    addIconAction(QStyle::SP_MediaSkipBackward, QStringLiteral("First Page"), [this] { showPage(1); });
    addIconAction(QStyle::SP_MediaSeekBackward, QStringLiteral("Previous Page"), [this] { showPage(VP->currentPage() - 1); });
    m_pageNumber = new QLabel(bar);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setAlignment(Qt::AlignCenter);
    // Gives the label a floor of width for text such as 12 / 34.
    m_pageNumber->setMinimumWidth(twipsToPixels(900));
    bar->addWidget(m_pageNumber);
    addIconAction(QStyle::SP_MediaSeekForward, QStringLiteral("Next Page"), [this] { showPage(VP->currentPage() + 1); });
    addIconAction(QStyle::SP_MediaSkipForward, QStringLiteral("Last Page"), [this] { showPage(VP->pageCount()); });
    bar->addSeparator();

    // An action group is exclusive by default, so checking one zoom unchecks the others.
    auto *zoom = new QActionGroup(bar);
    const auto addZoom = [this, bar, zoom](const QString &text, auto apply) {
        QAction *action = bar->addAction(text, this, apply);
        action->setCheckable(true);
        zoom->addAction(action);
        return action;
    };
    addZoom(QStringLiteral("Whole &Page"), [this] {
        VP->setViewMode(LogPreview::SinglePageView);
        VP->fitInView();
    })->setChecked(true);
    addZoom(QStringLiteral("Page &Width"), [this] {
        VP->setViewMode(LogPreview::SinglePageView);
        VP->fitToWidth();
    });
    addZoom(QStringLiteral("&Two Pages"), [this] {
        VP->setViewMode(LogPreview::FacingPagesView);
        VP->fitInView();
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("P&rint"), this, &frmPrint::print);
    // Sizes the bar to its contents, giving the height the constructor places the preview below.
    bar->adjustSize();
    return bar;
}

void frmPrint::showPage(int page)
{
    // The preview reports a page reached by scrolling, not one it was sent to.
    VP->setCurrentPage(page);
    showPageNumber();
}

void frmPrint::showPageNumber()
{
    // For example, page 3 of 7 reads 3 / 7.
    m_pageNumber->setText(QStringLiteral("%1 / %2").arg(VP->currentPage()).arg(VP->pageCount()));
}

void frmPrint::print()
{
    // When the print dialog returns false nothing is printed and the preview is left unchanged.
    if (!Dialogs().setUpPrinter(this, m_printer, {}))
        return;
    // The printer prints what the preview shows: the same printout, painted afresh, and
    // the preview shows the pages of the paper the dialog chose.
    m_printout.print(m_printer);
    // The printer's state is read after printing; on an error the printer's name goes into the
    // reported message.
    if (m_printer.printerState() == QPrinter::Error)
        ShowError(this, printerError(m_printer.printerName()));
    VP->updatePreview();
}
