// The splitter's main window: it restores the settings of the last run, refuses to run
// twice, holds the size box and its two check boxes, runs the split job behind Start
// with progress bar, step caption and status box, shows a running clock, and opens help
// and the secondary windows. It has a fixed size and no working close box: the program
// ends through the Exit button (which stores the window's position) or the Exit menu entry.
#pragma once

#include "partora/services/language.h"
#include "partora/services/programsettings.h"
#include "partora/split/splitjob.h"
#include "platform/runtimeerror.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <chrono>
#include <optional>

class ElidedLabel;
class HoverButton;
class LongProgressBar;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;

class frmMain : public QMainWindow, private SplitJobView
{
    Q_OBJECT

public:
    // Runs both start-up steps: settings, then the loaded window. A second instance of
    // the program is told so and ends here.
    explicit frmMain(QWidget *parent = nullptr);

    // For the secondary windows, which open with their top-left corner on this window's:
    // publishes the window's current corner (they call this as they load, because moving
    // the window does not publish it), and the corner published last, in twips.
    void StoreMainWindowPosition();
    QPoint publishedPositionTwips() const { return m_publishedPosition; }
    // The window's width in twips, which the print preview takes over; both windows have
    // the same frame, so the same width inside it makes them equally wide.
    int widthTwips() const;

    // Joins the pieces of the join script at scriptPath, or of one the user chooses when
    // it is empty, showing the join as a split is shown.
    void joinScript(const QString &scriptPath = QString());

    // How long "Fertig!" and the status box stay after a split before the completion
    // message replaces them; 3 seconds unless changed. A message already due then comes
    // after the new delay, counted from the change.
    void setCompletionDelay(std::chrono::milliseconds delay);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readSettings();
    void load(Language language);
    void createControls();
    void createMenus();
    // Sets the captions of the current language, in their fixed order; stops at the
    // first text the string table lacks.
    [[nodiscard]] std::optional<RuntimeError> retranslate();
    void fitCaptions();
    static void setCheckBoxFromSetting(QCheckBox *box, std::optional<bool> stored);
    void fillSizePresets();

    void sizeBoxFocusReceived(Qt::FocusReason reason);
    void sizeBoxFocusLost();
    void sizeBoxKeyReleased();
    void selectAndOpenSizeList();
    bool leaveSizeListByTab(QKeyEvent *event);
    void defaultSizeClicked();
    void deletePiecesClicked();
    void showClock();
    void showCompletionMessage();
    void exitStoringPosition();
    void runSplitJob();

    // the view of the split and the join job
    std::optional<QString> chooseFile(const FileRequest &request) override;
    void showMessage(const Message &message) override;
    bool askYesNo(const Message &question) override;
    void writeLogLine(const QString &text) override;
    void focusSizeBox() override;
    void rememberLastFile(const QString &sourcePath) override;
    void hideCompletionMessage() override;
    void showBusyLook() override;
    void showStepCaption(const QString &caption) override;
    void Log(const QString &text) override;
    void showProgress(qint64 done, qint64 total) override;
    void showIdleLook() override;
    // Puts the status lines that wait into the status box.
    void showPendingStatus();
    void scheduleCompletionMessage(JobKind kind) override;

    // The secondary windows, each created afresh, modal to this window, on its corner.
    void openTargetDriveInfo();
    void openOptions();
    void openLogViewer();
    void openPrintPreview(const QString &logFile);
    void openAbout();
    // Shows window, made with this window's corner just published.
    void showSecondaryWindow(QWidget *window);

    // controls, named as the window's design names them
    QGroupBox *fraMain = nullptr;
    QLabel *lblSplitSize = nullptr;
    QComboBox *cboSize = nullptr;
    QCheckBox *chkDefault = nullptr;
    HoverButton *cmdTargetInfo = nullptr;
    HoverButton *cmdStart = nullptr;
    QCheckBox *Check1 = nullptr; // delete the pieces after joining
    QLabel *imgTrash = nullptr;
    HoverButton *cmdHelp = nullptr;
    QPlainTextEdit *txtStatus = nullptr;
    QLabel *lblMeldung = nullptr;
    ElidedLabel *labelInfo = nullptr;
    LongProgressBar *pgb1 = nullptr; // the split job's progress
    HoverButton *cmdExit = nullptr;
    QLineEdit *txtTime = nullptr;
    QTimer *Timer1 = nullptr; // the clock, every 500 ms
    QTimer *Timer2 = nullptr; // one shot: the completion message after a split

    QMenu *mnuFile = nullptr;
    QAction *mnuJoin = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuExtras = nullptr;
    QAction *mnuOptionen = nullptr;
    QAction *mnuLogfile = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuContents = nullptr;
    QAction *mnuIndex = nullptr;
    QAction *mnuSearch = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuWebsite = nullptr;

    ProgramSettings m_settings;
    QPoint m_publishedPosition;    // in twips
    JobKind m_finishedJob = JobKind::Split; // what the completion message tells of
    QString m_lastCompletion;      // the size box's text before its last completion
    bool m_sizeBoxClicked = false; // focus came by a click: select and open on its release
    bool m_openSizeListOnActivation = false; // a refused size waits for the window's return
    QElapsedTimer m_lastProgressDrawn; // invalid until a job draws its first step
    // While a split or a join runs, status lines wait here until its next step is drawn.
    bool m_jobRunning = false;
    QString m_pendingStatus;
};
