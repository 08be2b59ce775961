// The log viewer: the log's text, the printer line and the preview button.
#include "partora/windows/frmlogfile.h"

#include "partora/services/logreading.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/windows/showerror.h"
#include "partora/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTimer>

namespace {

// The client area in twips; the constructor fixes the window at this size, so the viewer cannot be
// resized.
constexpr QSize ClientAreaTwips{7920, 4065};

} // namespace

frmLogFile::frmLogFile(QWidget *owner, const QPoint &ownerCornerTwips, const QString &logFile)
    : SecondaryWindow(owner, ownerCornerTwips, Frame::Tool)
    , m_logFile(logFile)
{
    setObjectName(QStringLiteral("frmLogFile"));
    setFixedSize(twipsToPixels(ClientAreaTwips));

    txtLogFile = new QPlainTextEdit(this);
    txtLogFile->setObjectName(QStringLiteral("txtLogFile"));
    txtLogFile->setAccessibleName(QStringLiteral("Logfile")); // as the window is titled in both languages
    txtLogFile->setReadOnly(true);
    // Lines are not wrapped, so each log line stays one line. Both scroll bars are always shown,
    // and the text area's layout does not shift when the log grows long or wide.
    txtLogFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLogFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLogFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLogFile->setGeometry(twipsToPixels(QRect(75, 75, 7815, 3390)));
    // Lets eventFilter move the focus on whenever the text box receives it.
    txtLogFile->installEventFilter(this);

    cmdVorschau = new HoverButton(QStringLiteral("&Vorschau"), this);
    cmdVorschau->setObjectName(QStringLiteral("cmdVorschau"));
    cmdVorschau->setGeometry(twipsToPixels(QRect(60, 3555, 1305, 405)));

    lblPrinter = new QLabel(this);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    lblPrinter->move(twipsToPixels(QPoint(1530, 3645)));

    cmdExit = new HoverButton(QStringLiteral("&Beenden"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(twipsToPixels(QRect(6795, 3525, 1065, 390)));

    connect(cmdVorschau, &QPushButton::clicked, this, &frmLogFile::showPreview);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    setWindowTitle(QStringLiteral("Logfile: ") + m_logFile);
    // The result carries the text and an optional error. Whatever text was read is shown even when
    // an error came with it.
    const LogFileText log = ReadLogFile(m_logFile);
    txtLogFile->setPlainText(log.text);
    // With nothing to print, the preview button is disabled.
    if (txtLogFile->document()->isEmpty())
        cmdVorschau->setEnabled(false);
    // A missing printer also disables the preview. Either check can disable the button, and
    // neither enables it again.
    if (PrinterAvailable()) {
        lblPrinter->setText(QStringLiteral("Drucker: ") + QPrinterInfo::defaultPrinterName());
    } else {
        cmdVorschau->setEnabled(false);
        lblPrinter->setText(QStringLiteral("Kein Drucker festgelegt!"));
    }
    lblPrinter->adjustSize();
    // The error is reported only after the window has its text and printer line, with the viewer
    // as the dialog's parent.
    if (log.error)
        ShowError(this, *log.error);
}

// The focus move is queued with a zero timer, so it runs after the text box has finished taking
// the focus. The event is always passed on.
bool frmLogFile::eventFilter(QObject *watched, QEvent *event)
{
    // The log is read, never edited: the focus moves on to Exit, scrolling still works.
    if (watched == txtLogFile && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, cmdExit, [this] { cmdExit->setFocus(Qt::OtherFocusReason); });
    return SecondaryWindow::eventFilter(watched, event);
}

void frmLogFile::showPreview()
{
    // The viewer closes before the signal, so the owner opens the preview after this window is
    // already closed.
    close();
    emit previewRequested(m_logFile);
}
