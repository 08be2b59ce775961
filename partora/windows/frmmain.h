// The splitter's main window: it restores the settings of the last run, refuses to run
// twice, holds the size box and its two check boxes, runs the split job behind Start
// with progress bar, step caption and status box, shows a running clock, and opens help
// and the secondary windows. It has a fixed size and no working close box: the program
// ends through the Exit button (which stores the window's position) or the Exit menu entry.
#pragma once

#include "partora/windows/languageaware.h"

#include <QMainWindow>
#include <QPointer>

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

class frmMain : public QMainWindow, public LanguageAware
{
    Q_OBJECT

public:
    // Runs both start-up steps: settings, then the loaded window. A second instance of
    // the program is told so and ends here.
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The program's main window, or nullptr before it exists.
    static frmMain *instance();

    // Appends a message and an empty line to the status box.
    void Log(const QString &text);

    std::optional<RuntimeError> applyLanguage() override;

    // Publishes the window's top-left corner, in twips, for the secondary windows.
    void storePosition();
    // The corner published last, in twips.
    QPoint publishedPositionTwips() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class SplitJob;

    void readSettings();
    void load();
    void createControls();
    void createMenus();
    void setCheckBoxFromSetting(QCheckBox *box, qint32 stored);
    void fillSizePresets();
    void fitCaptions();

    void sizeBoxFocusReceived();
    void sizeBoxFocusLost();
    void sizeBoxKeyReleased();
    void defaultSizeClicked();
    void deletePiecesClicked();
    void showClock();
    void showCompletionMessage();
    void exitStoringPosition();
    void runSplitJob();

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
    QCheckBox *Check1 = nullptr;
    QLabel *imgTrash = nullptr;
    HoverButton *cmdHelp = nullptr;
    QPlainTextEdit *txtStatus = nullptr;
    QLabel *lblMeldung = nullptr;
    ElidedLabel *labelInfo = nullptr;
    LongProgressBar *pgb1 = nullptr;
    HoverButton *cmdExit = nullptr;
    QLineEdit *txtTime = nullptr;
    QLineEdit *txtSizeKB = nullptr;
    QLineEdit *txtWinLeft = nullptr;
    QLineEdit *txtWinTop = nullptr;
    QLabel *lblURL = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    QMenu *mnuFile = nullptr;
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

    QString m_lastCompletion; // the size box's text before its last completion
};
