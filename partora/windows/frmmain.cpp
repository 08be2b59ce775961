// The main window: its controls, start-up, size box, clock and menu commands.
#include "partora/windows/frmmain.h"

#include "partora/services/abouttexts.h"
#include "partora/services/helpfiles.h"
#include "partora/services/languagetable.h"
#include "partora/services/logfile.h"
#include "partora/services/productinfo.h"
#include "partora/split/joinjob.h"
#include "partora/split/splitjob.h"
#include "partora/split/jointexts.h"
#include "partora/split/sizerules.h"
#include "partora/split/splittexts.h"
#include "partora/widgets/elidedlabel.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/longprogressbar.h"
#include "partora/windows/captions.h"
#include "partora/windows/currentlanguage.h"
#include "partora/windows/frmabout.h"
#include "partora/windows/frmfileinfo.h"
#include "partora/windows/frmlogfile.h"
#include "partora/windows/frmoptionen.h"
#include "partora/windows/frmprint.h"
#include "partora/windows/helpwindow.h"
#include "partora/windows/runningprogram.h"
#include "partora/windows/showerror.h"
#include "partora/windows/webandmail.h"
#include "partora/windows/windowhelpers.h"
#include "platform/dialogservice.h"
#include "platform/tempfolder.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The window's client area below the menu bar, and its default corner, in twips.
constexpr QSize ClientAreaTwips{8325, 5325};
constexpr int DefaultLeftTwips = 6855;
constexpr int DefaultTopTwips = 1620;
// How long "Fertig!" stays before the completion message.
constexpr std::chrono::milliseconds DefaultCompletionDelay{3000};

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(QRect(left, top, width, height)));
}

// Widens a control whose text in the current language would not fit.
void widenToFit(QWidget *widget)
{
    const int needed = widget->sizeHint().width();
    if (needed > widget->width())
        widget->resize(needed, widget->height());
}

QPixmap trashPicture()
{
    return QPixmap(QStringLiteral(":/partora/icons/trash.png"));
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    readSettings();
}

// Start-up, first step: the settings of the last run. Loading the window (the second
// step) comes in the middle, so that the size box holds the stored size and the
// captions are in the chosen language when the check boxes are set.
void frmMain::readSettings()
{
    const QString temp = TempFolder();
    const Language language = m_settings.language();
    const std::optional<bool> defaultChecked = m_settings.keepSizeAsDefault();
    const std::optional<bool> deleteChecked = m_settings.deletePiecesAfterJoining();
    const QString splitPath = m_settings.splitFolder();
    m_settings.setProgramVersion(VersionText(), BuildText());
    if (splitPath.isEmpty())
        m_settings.setSplitFolder(temp);

    load(language);

    setCheckBoxFromSetting(chkDefault, defaultChecked);
    setCheckBoxFromSetting(Check1, deleteChecked);
    EnsureLogFolder();
    WriteLogStart();
    fillSizePresets();
}

// Start-up, second step: the window is built and placed, the language of the settings
// becomes current (which sets the texts of every window), and a second instance of the
// program gives up here.
void frmMain::load(Language language)
{
    createControls();
    createMenus();

    const QPoint corner = m_settings.windowCornerTwips();
    const int top = corner.y();
    const int left = corner.x();
    cboSize->setEditText(QString::number(m_settings.defaultPieceSizeKB()));
    SwitchLanguage(language);
    setWindowIcon(QIcon(QStringLiteral(":/partora/icons/partora.png")));
    setWindowTitle(ProductName() + QStringLiteral(" Vers.: ") + VersionText());
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    DisableCloseButton(this);
    // The stored corner is the frame's outer one, as Exit stores it; placed once the
    // window's kind is settled, since changing it makes the window anew.
    const QPoint stored(twipsToPixels(left < 10 ? DefaultLeftTwips : left), twipsToPixels(top < 10 ? DefaultTopTwips : top));
    MoveWindowFrame(*this, ReachableWindowCorner(stored, twipsToPixels(QPoint(DefaultLeftTwips, DefaultTopTwips))));
    StoreMainWindowPosition();
    labelInfo->clear();
    txtStatus->hide();

    if (!RunningProgram::current().isFirstInstance()) {
        Dialogs().showMessage(this, {DialogService::Icon::Information, ProductName(),
                                     QStringLiteral("Es läuft bereits eine Instanz von ") + ProductName()});
        EndProgram();
    }
}

void frmMain::createControls()
{
    // Metric-compatible with the sans-serif the layout in twips was measured in.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    auto *client = new QWidget(this);
    client->setFixedSize(twipsToPixels(ClientAreaTwips));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    fraMain = new QGroupBox(client);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    place(fraMain, 45, 45, 8190, 4920);

    lblSplitSize = new QLabel(fraMain);
    lblSplitSize->setObjectName(QStringLiteral("lblSplitSize"));
    place(lblSplitSize, 120, 240, 1185, 225);

    cboSize = new QComboBox(fraMain);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    lblSplitSize->setBuddy(cboSize); // names the box for a screen reader
    cboSize->setEditable(true);
    cboSize->setInsertPolicy(QComboBox::NoInsert);
    cboSize->setCompleter(nullptr);
    // The size comes from the list, the stored default or the clamping; never from typing.
    cboSize->lineEdit()->setReadOnly(true);
    cboSize->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    cboSize->installEventFilter(this);
    cboSize->lineEdit()->installEventFilter(this);
    cboSize->view()->installEventFilter(this);
    place(cboSize, 120, 480, 1185, 315);

    chkDefault = new QCheckBox(fraMain);
    chkDefault->setObjectName(QStringLiteral("chkDefault"));
    place(chkDefault, 1425, 510, 3705, 285);

    cmdTargetInfo = new HoverButton(QStringLiteral("TargetInfo"), fraMain);
    cmdTargetInfo->setObjectName(QStringLiteral("cmdTargetInfo"));
    place(cmdTargetInfo, 135, 900, 1455, 330);

    cmdStart = new HoverButton(QStringLiteral("&Start"), fraMain);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    place(cmdStart, 1665, 900, 1500, 330);

    Check1 = new QCheckBox(fraMain);
    Check1->setObjectName(QStringLiteral("Check1"));
    place(Check1, 3270, 915, 3795, 360);

    imgTrash = new QLabel(fraMain);
    imgTrash->setObjectName(QStringLiteral("imgTrash"));
    imgTrash->setAlignment(Qt::AlignCenter);
    place(imgTrash, 7110, 855, 480, 480);

    cmdHelp = new HoverButton(fraMain);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(QIcon(QStringLiteral(":/partora/icons/help.png")));
    place(cmdHelp, 7680, 900, 330, 330);

    txtStatus = new QPlainTextEdit(fraMain);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    txtStatus->setFocusPolicy(Qt::ClickFocus); // not in the tab chain: it hands the focus on
    txtStatus->installEventFilter(this);
    place(txtStatus, 120, 1380, 7800, 2370);

    lblMeldung = new QLabel(fraMain);
    lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    QFont messageFont = lblMeldung->font();
    messageFont.setBold(true);
    lblMeldung->setFont(messageFont);
    lblMeldung->setAlignment(Qt::AlignCenter);
    place(lblMeldung, 1020, 1860, 3825, 435);
    lblMeldung->hide();

    labelInfo = new ElidedLabel(fraMain);
    labelInfo->setObjectName(QStringLiteral("labelInfo"));
    place(labelInfo, 135, 3825, 7785, 315);

    pgb1 = new LongProgressBar(fraMain);
    pgb1->setObjectName(QStringLiteral("pgb1"));
    pgb1->setTextVisible(false);
    place(pgb1, 120, 4230, 6555, 375);
    pgb1->hide();

    cmdExit = new HoverButton(fraMain);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setButtonType(2);
    place(cmdExit, 6780, 4230, 1335, 375);

    txtTime = new QLineEdit(client);
    txtTime->setObjectName(QStringLiteral("txtTime"));
    txtTime->setReadOnly(true);
    txtTime->setFocusPolicy(Qt::ClickFocus); // not in the tab chain: it hands the focus on
    txtTime->installEventFilter(this);
    place(txtTime, 45, 4995, 1860, 285);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(DefaultCompletionDelay);

    // The tab order of the design: size, its check box, the buttons, then Exit.
    setTabOrder(cboSize, chkDefault);
    setTabOrder(chkDefault, cmdTargetInfo);
    setTabOrder(cmdTargetInfo, cmdStart);
    setTabOrder(cmdStart, Check1);
    setTabOrder(Check1, cmdHelp);
    setTabOrder(cmdHelp, cmdExit);
    cmdStart->setFocus();

    connect(chkDefault, &QCheckBox::toggled, this, &frmMain::defaultSizeClicked);
    connect(Check1, &QCheckBox::toggled, this, &frmMain::deletePiecesClicked);
    connect(cmdStart, &QPushButton::clicked, this, &frmMain::runSplitJob);
    connect(cmdTargetInfo, &QPushButton::clicked, this, &frmMain::openTargetDriveInfo);
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpContext(HelpTopic::MainWindow); });
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::exitStoringPosition);
    connect(Timer1, &QTimer::timeout, this, &frmMain::showClock);
    connect(Timer2, &QTimer::timeout, this, &frmMain::showCompletionMessage);
    showClock();
    Timer1->start();
}

void frmMain::createMenus()
{
    auto addAction = [this](QMenu *menu, const char *name) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto addMenu = [this](const char *name) {
        QMenu *menu = menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    mnuFile = addMenu("mnuFile");
    mnuJoin = addAction(mnuFile, "mnuJoin");
    mnuJoin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    mnuFile->addSeparator();
    mnuExit = addAction(mnuFile, "mnuExit");

    mnuExtras = addMenu("mnuExtras");
    mnuOptionen = addAction(mnuExtras, "mnuOptionen");
    mnuExtras->addSeparator();
    mnuLogfile = addAction(mnuExtras, "mnuLogfile");

    mnuHelp = addMenu("mnuHelp");
    mnuContents = addAction(mnuHelp, "mnuContents");
    mnuContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnuIndex = addAction(mnuHelp, "mnuIndex");
    mnuSearch = addAction(mnuHelp, "mnuSearch");
    mnuHelp->addSeparator();
    mnuAbout = addAction(mnuHelp, "mnuAbout");
    mnuWebsite = addAction(mnuHelp, "mnuWebsite");
    mnuWebsite->setText(QStringLiteral("Website"));

    connect(mnuJoin, &QAction::triggered, this, [this] { joinScript(); });
    connect(mnuExit, &QAction::triggered, this, [] { EndProgram(); });
    connect(mnuContents, &QAction::triggered, this, [] { ShowHelpTopics(); });
    connect(mnuIndex, &QAction::triggered, this, [] { ShowHelpIndex(); });
    connect(mnuSearch, &QAction::triggered, this, [] { ShowHelpIndex(); });
    connect(mnuWebsite, &QAction::triggered, this, [this] { OpenWebPage(this, MakerWebAddress()); });
    connect(mnuOptionen, &QAction::triggered, this, &frmMain::openOptions);
    connect(mnuLogfile, &QAction::triggered, this, &frmMain::openLogViewer);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::openAbout);
}

void frmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (const auto error = retranslate())
            ShowError(this, *error);
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // While a secondary window is open, this window takes no input: where the window
        // manager activates it anyway (a click on it, a menu closing), the secondary
        // window comes forward and keeps the keys.
        QTimer::singleShot(0, this, [this] {
            QWidget *secondary = QApplication::activeModalWidget();
            if (isActiveWindow() && secondary && secondary != this) {
                secondary->raise();
                secondary->activateWindow();
            }
        });
    }
    QMainWindow::changeEvent(event);
}

std::optional<RuntimeError> frmMain::retranslate()
{
    // The boxes without a caption of their own, named for a screen reader.
    const bool german = CurrentLanguage() == Language::German;
    txtStatus->setAccessibleName(QStringLiteral("Status"));
    txtTime->setAccessibleName(german ? QStringLiteral("Datum und Uhrzeit") : QStringLiteral("Date and time"));
    pgb1->setAccessibleName(german ? QStringLiteral("Fortschritt") : QStringLiteral("Progress"));
    const std::optional<RuntimeError> error = SetCaptions({
        TitleOf(Text::FileMenu, mnuFile),
        TextOf(Text::Join, mnuJoin),
        TextOf(Text::Exit, mnuExit),
        TextOf(Text::Exit, cmdExit),
        TextOf(Text::About, mnuAbout),
        TextOf(Text::Search, mnuSearch),
        TextOf(Text::Index, mnuIndex),
        TextOf(Text::Contents, mnuContents),
        TitleOf(Text::HelpMenu, mnuHelp),
        AccessibleNameOf(Text::HelpMenu, cmdHelp), // a picture alone tells a screen reader nothing
        TextOf(Text::Options, mnuOptionen),
        TitleOf(Text::ToolsMenu, mnuExtras),
        TextOf(Text::ViewLogfile, mnuLogfile),
        TextOf(Text::SplitSizeLabel, lblSplitSize),
        AccessibleNameOf(Text::SplitSizeLabel, cboSize->lineEdit()), // the box's text field
        TextOf(Text::SaveAsDefault, chkDefault),
        TextOf(Text::DeletePiecesAfterJoining, Check1),
        ToolTipOf(Text::DeletePiecesAfterJoining, imgTrash),
        AccessibleNameOf(Text::DeletePiecesAfterJoining, imgTrash),
    });
    fitCaptions();
    return error;
}

void frmMain::fitCaptions()
{
    for (QWidget *control : {static_cast<QWidget *>(lblSplitSize), static_cast<QWidget *>(chkDefault),
                             static_cast<QWidget *>(Check1), static_cast<QWidget *>(cmdExit)})
        widenToFit(control);
    // The trash stays beside its check box, however wide the caption made it.
    const int trashLeft = std::max(twipsToPixels(7110), Check1->geometry().right() + 1);
    imgTrash->move(trashLeft, imgTrash->y());
}

void frmMain::setCheckBoxFromSetting(QCheckBox *box, std::optional<bool> stored)
{
    if (stored)
        box->setChecked(*stored);
}

void frmMain::fillSizePresets()
{
    // Filling the list must not replace the size already shown.
    const QString shown = cboSize->currentText();
    const QSignalBlocker blocker(cboSize);
    cboSize->addItems(SizePresets());
    cboSize->setCurrentIndex(-1);
    cboSize->setEditText(shown);
}

void frmMain::StoreMainWindowPosition()
{
    m_publishedPosition = WindowPositionTwips(*this);
}

int frmMain::widthTwips() const
{
    return pixelsToTwips(width());
}

void frmMain::setCompletionDelay(std::chrono::milliseconds delay)
{
    Timer2->setInterval(delay);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboSize) {
        if (event->type() == QEvent::FocusIn) {
            // The box's own list closing gives the focus back to a box that never lost it.
            // Nor does the window merely becoming active again (after a secondary window,
            // another program), unless a refused size sent the focus here meanwhile.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            const bool refocused = reason == Qt::ActiveWindowFocusReason && !m_openSizeListOnActivation;
            if (reason != Qt::PopupFocusReason && !refocused)
                sizeBoxFocusReceived(reason);
            if (reason == Qt::ActiveWindowFocusReason)
                m_openSizeListOnActivation = false;
        } else if (event->type() == QEvent::FocusOut) {
            m_sizeBoxClicked = false;
            // Opening its own list or switching to another program does not leave the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
                && !cboSize->view()->window()->isVisible())
                sizeBoxFocusLost();
        } else if (event->type() == QEvent::KeyRelease) {
            sizeBoxKeyReleased();
        }
    } else if (watched == cboSize->lineEdit()) {
        if (event->type() == QEvent::MouseButtonRelease && m_sizeBoxClicked) {
            m_sizeBoxClicked = false;
            selectAndOpenSizeList();
        }
    } else if (watched == cboSize->view()) {
        if (event->type() == QEvent::KeyPress && leaveSizeListByTab(static_cast<QKeyEvent *>(event)))
            return true;
    } else if ((watched == txtStatus || watched == txtTime) && event->type() == QEvent::FocusIn) {
        // Neither box keeps the focus; it moves on to Exit.
        QTimer::singleShot(0, cmdExit, [this] { cmdExit->setFocus(Qt::OtherFocusReason); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// Whatever brought the focus (a key, a click, a refused size), the text is selected and
// the list opens.
void frmMain::sizeBoxFocusReceived(Qt::FocusReason reason)
{
    // A click into the text would place the caret on its press and close a list opened
    // then on its release: the text is selected and the list opened when the button is up.
    if (reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_sizeBoxClicked = true;
        return;
    }
    selectAndOpenSizeList();
}

void frmMain::selectAndOpenSizeList()
{
    cboSize->lineEdit()->selectAll();
    // After the event that brought the focus, so that a click on the arrow, which opens
    // the list itself, does not close it again.
    QTimer::singleShot(0, cboSize, [this] {
        // Never over a secondary window, which takes the input while it is open.
        if (cboSize->hasFocus() && !cboSize->view()->isVisible() && !QApplication::activeModalWidget()) {
            cboSize->showPopup();
            // The open list takes the keys, which clears the text's selection.
            cboSize->lineEdit()->selectAll();
        }
    });
}

// Tab and Shift+Tab in the open list close it and move on, as in a box whose list is
// closed. Like Escape they choose nothing: the list highlights its first entry when
// the text is none of them, and passing through the box must not change the size.
bool frmMain::leaveSizeListByTab(QKeyEvent *event)
{
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    const bool backward = event->key() == Qt::Key_Backtab
                          || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (!forward && !backward)
        return false;
    cboSize->hidePopup();
    focusNextPrevChild(forward);
    return true;
}

void frmMain::sizeBoxFocusLost()
{
    if (chkDefault->isChecked()) {
        const WholeNumberOrError size = WholeNumberOf(cboSize->currentText());
        if (size.error) {
            ShowError(this, *size.error);
            return;
        }
        m_settings.setDefaultPieceSizeKB(size.number);
    }
    const ClampedSize clamped = ClampedSizeText(cboSize->currentText());
    if (clamped.error) {
        ShowError(this, *clamped.error);
        return;
    }
    if (clamped.text != cboSize->currentText())
        cboSize->setEditText(clamped.text);
}

void frmMain::sizeBoxKeyReleased()
{
    const QString text = cboSize->currentText();
    if (text == m_lastCompletion)
        return;
    QStringList entries;
    for (int i = 0; i < cboSize->count(); ++i)
        entries << cboSize->itemText(i);
    QLineEdit *edit = cboSize->lineEdit();
    const auto completion = CompleteSize(text, edit->cursorPosition(), entries);
    if (!completion)
        return;
    m_lastCompletion = text;
    cboSize->setEditText(completion->text);
    edit->setSelection(completion->selectionStart, completion->selectionLength);
}

void frmMain::defaultSizeClicked()
{
    const WholeNumberOrError size = WholeNumberOf(cboSize->currentText());
    if (size.error)
        ShowError(this, *size.error); // the size is not stored, the check box state still is
    else
        m_settings.setDefaultPieceSizeKB(size.number);
    m_settings.setKeepSizeAsDefault(chkDefault->isChecked());
}

void frmMain::deletePiecesClicked()
{
    if (Check1->isChecked()) {
        imgTrash->setPixmap(trashPicture());
        imgTrash->show();
    } else {
        imgTrash->clear();
    }
    m_settings.setDeletePiecesAfterJoining(Check1->isChecked());
}

void frmMain::showClock()
{
    txtTime->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

void frmMain::showCompletionMessage()
{
    labelInfo->clear();
    txtStatus->clear();
    const QTime now = QTime::currentTime();
    lblMeldung->setText(m_finishedJob == JobKind::Join ? JoinCompletionMessage(now, CurrentLanguage())
                                                       : CompletionMessage(now, CurrentLanguage()));
    widenToFit(lblMeldung);
    lblMeldung->show();
    txtStatus->hide();
    Timer2->stop();
}

void frmMain::exitStoringPosition()
{
    m_settings.setWindowCornerTwips(WindowPositionTwips(*this));
    EndProgram();
}

void frmMain::runSplitJob()
{
    const SplitJob::Settings settings{
        CurrentLanguage(), cboSize->currentText(), Check1->isChecked(),
        m_settings.splitFolder(), m_settings.lastFile()};
    SplitJob(*this, settings).run();
}

void frmMain::focusSizeBox()
{
    // While a message box still holds the activation, the list opens when the window
    // is active again. The box may have the focus already (a message box took the
    // window's activation only); it selects its text and opens its list all the same.
    if (!isActiveWindow())
        m_openSizeListOnActivation = true;
    if (cboSize->hasFocus())
        sizeBoxFocusReceived(Qt::OtherFocusReason);
    else
        cboSize->setFocus(Qt::OtherFocusReason);
}

void frmMain::hideCompletionMessage()
{
    lblMeldung->hide();
}

void frmMain::showBusyLook()
{
    // The new split's status would be wiped by the last one's completion message; the
    // clock stands still with its box greyed, as no timer acts while the job runs.
    Timer2->stop();
    Timer1->stop();
    m_lastProgressDrawn.invalidate();
    m_jobRunning = true;
    // The status box tells of this job only, never of an earlier one.
    txtStatus->clear();
    txtStatus->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    txtTime->setEnabled(false);
}

void frmMain::showStepCaption(const QString &caption)
{
    labelInfo->setText(caption);
}

void frmMain::Log(const QString &text)
{
    m_pendingStatus += text + QStringLiteral("\n\n");
    if (!m_jobRunning)
        showPendingStatus();
}

// A split's lines go in with its next drawing, a few at a time: the box lays itself
// out anew for every insertion.
void frmMain::showPendingStatus()
{
    if (m_pendingStatus.isEmpty())
        return;
    txtStatus->moveCursor(QTextCursor::End);
    txtStatus->insertPlainText(m_pendingStatus);
    txtStatus->ensureCursorVisible();
    m_pendingStatus.clear();
}

// Shows the new step or the bytes copied, and lets the window answer the window
// manager, so that the desktop does not take it for hung during a long piece. Only what
// a step changes is drawn, at most 25 times a second, as smooth as a progress bar needs
// to be: drawing for each of a hundred small pieces would take longer than copying
// them. The last step shows with the idle look. Clicks and keys wait until the job
// ends, and the timers are stopped meanwhile.
void frmMain::showProgress(qint64 done, qint64 total)
{
    constexpr qint64 FrameMilliseconds = 40;
    pgb1->show();
    pgb1->setLongRange(0, total);
    pgb1->setLongValue(done);
    if (m_lastProgressDrawn.isValid() && m_lastProgressDrawn.elapsed() < FrameMilliseconds)
        return;
    showPendingStatus();
    for (QWidget *changed : {static_cast<QWidget *>(labelInfo), static_cast<QWidget *>(txtStatus),
                             static_cast<QWidget *>(pgb1)})
        changed->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_lastProgressDrawn.start();
}

void frmMain::showIdleLook()
{
    m_jobRunning = false;
    showPendingStatus();
    pgb1->hide();
    QApplication::restoreOverrideCursor();
    repaint();
    txtTime->setEnabled(true);
    showClock();
    Timer1->start();
}

void frmMain::joinScript(const QString &scriptPath)
{
    const JoinJob::Settings settings{CurrentLanguage(), m_settings.splitFolder()};
    JoinJob(*this, settings).run(scriptPath.isEmpty() ? std::nullopt : std::optional(scriptPath));
}

std::optional<QString> frmMain::chooseFile(const FileRequest &request)
{
    DialogService::OpenFileRequest dialog;
    dialog.title = request.title;
    dialog.initialFolder = request.initialFolder;
    dialog.initialFile = request.initialFile;
    dialog.nameFilters = request.nameFilters;
    dialog.fileMustExist = true;
    return Dialogs().openFile(this, dialog);
}

namespace {

DialogService::Message dialogMessage(const JobView::Message &message)
{
    constexpr DialogService::Icon icons[] = {DialogService::Icon::None, DialogService::Icon::Information,
                                             DialogService::Icon::Warning, DialogService::Icon::Critical,
                                             DialogService::Icon::Question};
    return {icons[static_cast<int>(message.icon)], message.title, message.text};
}

} // namespace

void frmMain::showMessage(const Message &message)
{
    Dialogs().showMessage(this, dialogMessage(message));
}

bool frmMain::askYesNo(const Message &question)
{
    // A question may come while the window already looks busy; the user answers it with
    // the ordinary pointer.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool yes = Dialogs().askYesNo(this, dialogMessage(question));
    QGuiApplication::restoreOverrideCursor();
    return yes;
}

void frmMain::rememberLastFile(const QString &sourcePath)
{
    m_settings.setLastFile(sourcePath);
}

void frmMain::writeLogLine(const QString &text)
{
    WriteLogLine(text);
}

void frmMain::scheduleCompletionMessage(JobKind kind)
{
    m_finishedJob = kind;
    Timer2->start();
}

void frmMain::openTargetDriveInfo()
{
    StoreMainWindowPosition();
    showSecondaryWindow(new frmFileInfo(this, publishedPositionTwips(), m_settings.splitFolder()));
}

void frmMain::openOptions()
{
    StoreMainWindowPosition();
    showSecondaryWindow(new frmOptionen(this, publishedPositionTwips()));
}

void frmMain::openLogViewer()
{
    StoreMainWindowPosition();
    auto *viewer = new frmLogFile(this, publishedPositionTwips(), LogFilePathIn(StoredLogFolder()));
    connect(viewer, &frmLogFile::previewRequested, this, &frmMain::openPrintPreview);
    showSecondaryWindow(viewer);
}

void frmMain::openPrintPreview(const QString &logFile)
{
    StoreMainWindowPosition();
    // Laying out a long log takes a moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    showSecondaryWindow(new frmPrint(this, publishedPositionTwips(), widthTwips(), logFile));
    QGuiApplication::restoreOverrideCursor();
}

void frmMain::openAbout()
{
    StoreMainWindowPosition();
    showSecondaryWindow(new frmAbout(this, publishedPositionTwips()));
}

void frmMain::showSecondaryWindow(QWidget *window)
{
    window->show();
    window->activateWindow();
}
