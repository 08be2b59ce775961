// The help window on Qt Help, and the three ways the program opens it.
#include "partora/windows/helpwindow.h"

#include "partora/services/helpfiles.h"
#include "partora/services/languagetable.h"
#include "partora/windows/captions.h"
#include "partora/windows/currentlanguage.h"
#include "partora/windows/runningprogram.h"
#include "partora/windows/showerror.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QApplication>
#include <QTimer>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shows pages out of the help file.
class HelpBrowser : public QTextBrowser
{
public:
    HelpBrowser(QHelpEngine *engine, QWidget *parent)
        : QTextBrowser(parent)
        , m_engine(engine)
    {
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme() == QLatin1String("qthelp"))
            return m_engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine *m_engine;
};

// The engine keeps what it knows of a help file in a collection file; one per help
// file, in the user's cache.
QString collectionFileFor(const QString &helpFile)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
    QDir().mkpath(folder);
    return folder + u'/' + QFileInfo(helpFile).completeBaseName() + QStringLiteral(".qhc");
}

// The program's help window, on the help file of the current language.
HelpWindow *helpWindowOfCurrentLanguage()
{
    return RunningProgram::current().helpWindow(HelpFilePath(CurrentLanguage()));
}

} // namespace

HelpWindow::HelpWindow(const QString &helpFile)
    : m_helpFile(helpFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);

    m_engine = new QHelpEngine(collectionFileFor(helpFile), this);
    m_engine->setReadOnly(false); // the collection is ours, and registering writes to it
    m_engine->setupData();
    const QString nameSpace = QHelpEngineCore::namespaceName(helpFile);
    if (!nameSpace.isEmpty()) {
        // A help file rebuilt since the last run is registered afresh.
        m_engine->unregisterDocumentation(nameSpace);
        m_engine->registerDocumentation(helpFile);
    }

    auto *splitter = new QSplitter(this);
    m_tabs = new QTabWidget(splitter);
    m_tabs->addTab(m_engine->contentWidget(), QString());
    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    m_indexFilter = new QLineEdit(indexPage);
    m_indexFilter->setClearButtonEnabled(true);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_engine->indexWidget());
    m_tabs->addTab(indexPage, QString());
    m_page = new HelpBrowser(m_engine, splitter);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, m_engine->contentWidget(),
            &QTreeView::expandAll);
    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { showPage(document.url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &documents) {
                if (!documents.isEmpty())
                    showPage(documents.constFirst().url);
            });
    connect(m_indexFilter, &QLineEdit::textChanged, m_engine->indexWidget(),
            [this](const QString &text) { m_engine->indexWidget()->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, m_engine->indexWidget(), &QHelpIndexWidget::activateCurrentItem);

    retranslate();

    // The first page of the contents, so the window never opens empty.
    const QUrl start(QStringLiteral("qthelp://%1/doc/index.html").arg(nameSpace));
    if (!m_engine->fileData(start).isEmpty())
        showPage(start);
}

void HelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        followLanguage();
    }
    QWidget::changeEvent(event);
}

// An open window shows the help file of the new language in its place, at the same
// size, on the same tab and topic: the pages of both files carry the same names. It is
// replaced after the event, since the replacing deletes this window.
void HelpWindow::followLanguage()
{
    const QString helpFile = HelpFilePath(CurrentLanguage());
    if (helpFile == m_helpFile || !isVisible())
        return;
    const QString pageName = m_page->source().fileName();
    const QRect frame = geometry();
    const int tab = m_tabs->currentIndex();
    QTimer::singleShot(0, qApp, [helpFile, pageName, frame, tab] {
        HelpWindow *window = RunningProgram::current().helpWindow(helpFile);
        window->setGeometry(frame);
        window->m_tabs->setCurrentIndex(tab);
        const QString nameSpace = QHelpEngineCore::namespaceName(helpFile);
        const QUrl page(QStringLiteral("qthelp://%1/doc/%2").arg(nameSpace, pageName));
        if (!pageName.isEmpty() && !window->m_engine->fileData(page).isEmpty())
            window->showPage(page);
        window->show();
    });
}

// The window's own captions.
void HelpWindow::retranslate()
{
    const bool german = CurrentLanguage() == Language::German;
    setWindowTitle(german ? QStringLiteral("PARTORA Hilfe") : QStringLiteral("PARTORA Help"));
    if (const auto error = SetCaptions({TabTextOf(Text::Contents, m_tabs, 0), TabTextOf(Text::Index, m_tabs, 1)}))
        ShowError(this, *error);
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(0);
    present();
}

void HelpWindow::showIndex()
{
    m_tabs->setCurrentIndex(1);
    m_indexFilter->clear();
    m_indexFilter->setFocus();
    present();
}

bool HelpWindow::showTopic(int contextNumber)
{
    const QList<QHelpLink> documents = m_engine->documentsForIdentifier(QString::number(contextNumber));
    present();
    if (documents.isEmpty())
        return false;
    showPage(documents.constFirst().url);
    return true;
}

QString HelpWindow::currentPageTitle() const
{
    return m_page->documentTitle();
}

void HelpWindow::showPage(const QUrl &page)
{
    m_page->setSource(page);
}

void HelpWindow::present()
{
    show();
    raise();
    activateWindow();
}

void ShowHelpTopics()
{
    helpWindowOfCurrentLanguage()->showContents();
}

void ShowHelpIndex()
{
    helpWindowOfCurrentLanguage()->showIndex();
}

void ShowHelpContext(int contextNumber)
{
    helpWindowOfCurrentLanguage()->showTopic(contextNumber);
}
