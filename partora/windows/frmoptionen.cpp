// The options dialog: its two tabs, loading, the folder pickers and OK.
#include "partora/windows/frmoptionen.h"

#include "partora/services/helpfiles.h"
#include "partora/services/languagetable.h"
#include "partora/services/logdrive.h"
#include "partora/services/logfile.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/windows/currentlanguage.h"
#include "partora/windows/helpwindow.h"
#include "platform/dialogservice.h"
#include "platform/tempfolder.h"
#include "platform/twips.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The window's client area: the design's outer size of 6210 × 4005 twips less its border
// and caption.
constexpr QSize ClientAreaTwips{6090, 3600};
// The tab control and the OK button, placed in twips inside that client area and turned into
// pixels when set: the tabs end at 60 + 2940 = 3000, OK runs from 3120 to 3495 below them, and
// both right edges meet at 6030, 60 short of the width of 6090.
constexpr QRect TabsTwips{60, 60, 5970, 2940};
constexpr QRect OkTwips{4740, 3120, 1290, 375};

// Tab indices in the order the constructor adds the pages. load disables the last two by these
// numbers and retranslate captions the first two by them, so this order and the order of addTab
// calls must stay in step.
enum Tab { LanguageTab, LogfileTab, BrowserTab, SystemTab };

// A "..." button that opens a folder picker.
QPushButton *browseButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setAutoDefault(true); // Return presses it, as Space does
    button->setObjectName(QLatin1String(name));
    // A fixed 450 twips, so the grid gives all spare width to the folder field in column 0.
    button->setFixedWidth(twipsToPixels(450));
    return button;
}

// A square help button of 330 twips with the help icon; the constructor connects its click to a
// help topic.
HoverButton *helpButton(QWidget *parent, const char *name)
{
    auto *button = new HoverButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/partora/icons/help.png")));
    button->setFixedSize(twipsToPixels(QSize(330, 330)));
    return button;
}

// A folder field: shown, not typed into (the focus passes on to its browse button).
QLineEdit *folderField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

// A label that shows only a picture from the resources; retranslate gives it an accessible name as
// its caption.
QLabel *flag(QWidget *parent, const char *name, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap(picture));
    return label;
}

// The help topic shown under the hourglass.
void showHelpTopic(QWidget *window, int topic)
{
    // The cursor is reset as soon as ShowHelpContext returns, so the hourglass shows only while
    // that call runs.
    window->setCursor(Qt::WaitCursor);
    ShowHelpContext(topic);
    window->unsetCursor();
}

} // namespace

frmOptionen::frmOptionen(QWidget *owner, const QPoint &ownerCornerTwips)
    : SecondaryWindow(owner, ownerCornerTwips, Frame::Dialog)
{
    setObjectName(QStringLiteral("frmOptionen"));
    setFixedSize(twipsToPixels(ClientAreaTwips));

    SSTAB1 = new QTabWidget(this);
    SSTAB1->setObjectName(QStringLiteral("SSTAB1"));
    SSTAB1->setGeometry(twipsToPixels(TabsTwips));
    createLanguageTab();
    createLogfileTab();
    // The two tabs the design keeps for later; they hold nothing.
    for (const auto &[caption, frame] : {std::pair{"Browserinfo", "Frame2"}, std::pair{"Systeminformation", "Frame3"}}) {
        auto *page = new QGroupBox;
        page->setObjectName(QLatin1String(frame));
        SSTAB1->addTab(page, QLatin1String(caption));
    }

    cmdExit = new HoverButton(this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setButtonType(0);
    cmdExit->setGeometry(twipsToPixels(OkTwips));
    cmdExit->setDefault(true);

    // The radio buttons switch the language as soon as they are clicked; only storeAndClose writes
    // the checked one into the settings.
    connect(optGerman, &QRadioButton::clicked, this, [] { SwitchLanguage(Language::German); });
    connect(optEnglish, &QRadioButton::clicked, this, [] { SwitchLanguage(Language::English); });
    connect(cmdSplitPfad, &QPushButton::clicked, this, &frmOptionen::chooseSplitFolder);
    connect(cmdFileSelect, &QPushButton::clicked, this, &frmOptionen::chooseLogFolder);
    connect(cmdLogPath, &QPushButton::clicked, this, [this] { showHelpTopic(this, HelpTopic::LogFolder); });
    connect(cmdHelpSplitPath, &QPushButton::clicked, this, [this] { showHelpTopic(this, HelpTopic::SplitFolder); });
    connect(cmdExit, &QPushButton::clicked, this, &frmOptionen::storeAndClose);

    // Runs last, after every control exists and is connected, because it fills the fields and sets
    // the captions.
    load();
}

void frmOptionen::createLanguageTab()
{
    // The page has no parent until addTab takes it; its caption stays empty until retranslate sets
    // it by tab index.
    auto *page = new QWidget;
    fraLanguage = new QGroupBox(page);
    fraLanguage->setObjectName(QStringLiteral("fraLanguage"));
    lblLang = new QLabel(fraLanguage);
    lblLang->setObjectName(QStringLiteral("lblLang"));
    optGerman = new QRadioButton(fraLanguage);
    optGerman->setObjectName(QStringLiteral("optGerman"));
    imgGerman = flag(fraLanguage, "imgGerman", QStringLiteral(":/partora/icons/flag-de.png"));
    optEnglish = new QRadioButton(fraLanguage);
    optEnglish->setObjectName(QStringLiteral("optEnglish"));
    imgEng = flag(fraLanguage, "imgEng", QStringLiteral(":/partora/icons/flag-gb.png"));

    auto *grid = new QGridLayout(fraLanguage);
    grid->addWidget(lblLang, 0, 0, 1, 3);
    grid->addWidget(optGerman, 1, 0);
    grid->addWidget(imgGerman, 1, 1);
    grid->addWidget(optEnglish, 2, 0);
    grid->addWidget(imgEng, 2, 1);
    // The empty third column and fourth row take the spare space, so the flags stay beside their
    // buttons and the rows stay at the top.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    grid->setHorizontalSpacing(twipsToPixels(240));
    auto *pageLayout = new QGridLayout(page);
    pageLayout->addWidget(fraLanguage);
    SSTAB1->addTab(page, QString());
}

void frmOptionen::createLogfileTab()
{
    auto *page = new QWidget;
    Frame1 = new QGroupBox(page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblLogfilepath = new QLabel(Frame1);
    lblLogfilepath->setObjectName(QStringLiteral("lblLogfilepath"));
    txtLogfilePath = folderField(Frame1, "txtLogfilePath");
    cmdFileSelect = browseButton(Frame1, "cmdFileSelect");
    cmdLogPath = helpButton(Frame1, "cmdLogPath");
    lblLogfileName = new QLabel(Frame1);
    lblLogfileName->setObjectName(QStringLiteral("lblLogfileName"));
    txtLogName = folderField(Frame1, "txtLogName");
    lblSplitDir = new QLabel(Frame1);
    lblSplitDir->setObjectName(QStringLiteral("lblSplitDir"));
    txtSplitPfad = folderField(Frame1, "txtSplitPfad");
    cmdSplitPfad = browseButton(Frame1, "cmdSplitPfad");
    cmdHelpSplitPath = helpButton(Frame1, "cmdHelpSplitPath");
    // Lets eventFilter send the focus from these read-only fields on to a browse button.
    for (QLineEdit *field : {txtLogfilePath, txtLogName, txtSplitPfad})
        field->installEventFilter(this);

    // Each label over its field, the three pairs a little apart.
    auto *grid = new QGridLayout(Frame1);
    // Rows 2 and 5 hold no widget; their minimum height of 60 twips, plus this 30-twip spacing,
    // sets the three label and field pairs apart.
    grid->setVerticalSpacing(twipsToPixels(30));
    grid->addWidget(lblLogfilepath, 0, 0, 1, 3);
    grid->addWidget(txtLogfilePath, 1, 0);
    grid->addWidget(cmdFileSelect, 1, 1);
    grid->addWidget(cmdLogPath, 1, 2);
    grid->setRowMinimumHeight(2, twipsToPixels(60));
    grid->addWidget(lblLogfileName, 3, 0, 1, 3);
    // The name field has no buttons of its own; eventFilter passes its focus to cmdFileSelect.
    grid->addWidget(txtLogName, 4, 0);
    grid->setRowMinimumHeight(5, twipsToPixels(60));
    grid->addWidget(lblSplitDir, 6, 0, 1, 3);
    grid->addWidget(txtSplitPfad, 7, 0);
    grid->addWidget(cmdSplitPfad, 7, 1);
    grid->addWidget(cmdHelpSplitPath, 7, 2);
    grid->setRowStretch(8, 1);
    auto *pageLayout = new QGridLayout(page);
    pageLayout->addWidget(Frame1);
    SSTAB1->addTab(page, QString());
}

void frmOptionen::load()
{
    // Only the file-name part of the path that LogFilePathIn gives is shown, not its folder.
    txtLogName->setText(QFileInfo(LogFilePathIn(QString())).fileName());
    // The two pages made in the constructor's loop stay visible but cannot be selected.
    SSTAB1->setTabEnabled(BrowserTab, false);
    SSTAB1->setTabEnabled(SystemTab, false);
    const Language stored = m_settings.language();
    txtLogfilePath->setText(m_settings.logFolder());
    QString splitFolder = m_settings.splitFolder();
    if (splitFolder.isEmpty()) {
        // An empty stored split folder is replaced by the temp folder and written into m_settings
        // at once, before OK is pressed.
        splitFolder = TempFolder();
        m_settings.setSplitFolder(splitFolder);
    }
    txtSplitPfad->setText(splitFolder);
    // The stored language is selected as if clicked: every window shows it from now on.
    (stored == Language::German ? optGerman : optEnglish)->setChecked(true);
    // setChecked does not emit clicked, so the connected lambda does not run and the switch has to
    // be called here.
    SwitchLanguage(stored);
    // Runs after the switch, so the captions come in the stored language.
    retranslate();
    SSTAB1->setCurrentIndex(LanguageTab);
}

void frmOptionen::retranslate()
{
    // Tab captions are addressed by index, so LanguageTab and LogfileTab must still match the
    // pages added by createLanguageTab and createLogfileTab.
    setCaptions({
        WindowTitleOf(Text::Options, this),
        TabTextOf(Text::LanguageTab, SSTAB1, LanguageTab),
        TabTextOf(Text::LogfileTab, SSTAB1, LogfileTab),
        TextOf(Text::LanguageLabel, lblLang),
        TextOf(Text::German, optGerman),
        AccessibleNameOf(Text::German, imgGerman), // the flags, for a screen reader
        TextOf(Text::English, optEnglish),
        AccessibleNameOf(Text::English, imgEng),
        TextOf(Text::Ok, cmdExit),
        TextOf(Text::LogfilePathLabel, lblLogfilepath),
        TextOf(Text::LogfileNameLabel, lblLogfileName),
        TextOf(Text::SplitFolderLabel, lblSplitDir),
        ToolTipOf(Text::SplitFolderTip, cmdSplitPfad),
        ToolTipOf(Text::LogFolderTip, cmdFileSelect),
    });
}

bool frmOptionen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The folder fields are filled by the pickers only: the focus moves on to the
        // field's browse button.
        QPushButton *next = watched == txtSplitPfad ? cmdSplitPfad : watched == txtLogfilePath || watched == txtLogName ? cmdFileSelect : nullptr;
        if (next)
            QTimer::singleShot(0, next, [next] { next->setFocus(Qt::OtherFocusReason); });
    }
    // The event is never consumed here; the base class still decides.
    return SecondaryWindow::eventFilter(watched, event);
}

QString frmOptionen::browseForFolder(const QString &title, const QString &shownFolder)
{
    // A cancelled picker gives an empty string.
    return Dialogs().chooseFolder(this, title, shownFolder).value_or(QString());
}

void frmOptionen::chooseSplitFolder()
{
    const QString folder = browseForFolder(QStringLiteral("zu splitende Dateien suchen in:"), txtSplitPfad->text());
    // An empty answer means the picker was cancelled, so the field keeps its folder.
    if (!folder.isEmpty())
        txtSplitPfad->setText(folder);
}

void frmOptionen::chooseLogFolder()
{
    const QString folder = browseForFolder(QStringLiteral("Logfile speichern unter:"), txtLogfilePath->text());
    // A cancelled picker is judged by the current folder, as an empty answer stands for it.
    const LogDriveCheck drive = LogDriveIsFixedDisk(folder);
    // A fixed disk is accepted, and after a cancel the field stays as it is. Any other drive type
    // leads to the message below.
    if (drive.fixedDisk) {
        if (!folder.isEmpty())
            txtLogfilePath->setText(folder);
        return;
    }
    // After a refusal the field keeps its previous folder.
    Dialogs().showMessage(this, {DialogService::Icon::Information, QStringLiteral("Partorra"),
                                 LogDriveRefusalText(drive.typeText)});
    cmdFileSelect->setFocus(Qt::OtherFocusReason);
}

void frmOptionen::storeAndClose()
{
    m_settings.setLogFolder(txtLogfilePath->text());
    m_settings.setSplitFolder(txtSplitPfad->text());
    // German is checked first. If neither button is checked, the stored language is left
    // unchanged.
    if (optGerman->isChecked())
        m_settings.setLanguage(Language::German);
    else if (optEnglish->isChecked())
        m_settings.setLanguage(Language::English);
    // The folders are written from the fields even if they were not changed.
    close();
}
