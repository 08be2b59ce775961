// The options dialog: the interface language, the split folder and the log folder. It
// loads them from the settings each time it opens, switches the language of every
// window as soon as a language is clicked, takes folders only from the folder picker
// (the log folder only on a local fixed disk), and closes only through OK, which
// stores all three.
#pragma once

#include "partora/services/programsettings.h"
#include "partora/windows/secondarywindow.h"

class HoverButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmOptionen : public SecondaryWindow
{
    Q_OBJECT

public:
    frmOptionen(QWidget *owner, const QPoint &ownerCornerTwips);

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createLanguageTab();
    void createLogfileTab();
    void load();
    void chooseSplitFolder();
    void chooseLogFolder();
    void storeAndClose();
    // The folder picker, titled with what the folder is for and starting at the folder
    // shown now; "" when the user cancelled.
    QString browseForFolder(const QString &title, const QString &shownFolder);

    ProgramSettings m_settings;
    QTabWidget *SSTAB1 = nullptr;
    QGroupBox *fraLanguage = nullptr;
    QLabel *lblLang = nullptr;
    QRadioButton *optGerman = nullptr;
    QLabel *imgGerman = nullptr;
    QRadioButton *optEnglish = nullptr;
    QLabel *imgEng = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblLogfilepath = nullptr;
    QLineEdit *txtLogfilePath = nullptr;
    QPushButton *cmdFileSelect = nullptr;
    HoverButton *cmdLogPath = nullptr;
    QLabel *lblLogfileName = nullptr;
    QLineEdit *txtLogName = nullptr;
    QLabel *lblSplitDir = nullptr;
    QLineEdit *txtSplitPfad = nullptr;
    QPushButton *cmdSplitPfad = nullptr;
    HoverButton *cmdHelpSplitPath = nullptr;
    HoverButton *cmdExit = nullptr;
};
