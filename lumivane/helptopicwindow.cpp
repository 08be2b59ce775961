// The help window: pages and pictures come straight out of the help file.
#include "lumivane/helptopicwindow.h"

#include <QFileInfo>
#include <QHelpEngineCore>
#include <QTemporaryDir>

namespace Lumivane {

HelpTopicWindow *HelpTopicWindow::open(const QString &helpFile, const QString &topic)
{
    // A missing path or a folder fails here, before any temporary folder is made.
    if (!QFileInfo(helpFile).isFile())
        return nullptr;
    // The temporary folder holds the engine's collection file; on any early return below, the
    // unique pointers delete the engine and remove the folder.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    auto engine = std::make_unique<QHelpEngineCore>(folder->filePath(QStringLiteral("help.qhc")));
    engine->setReadOnly(false); // a read-only engine cannot take the help file in
    // An empty namespace means the file is not a readable help file; the page query below needs
    // the namespace.
    const QString helpNamespace = QHelpEngineCore::namespaceName(helpFile);
    if (!engine->setupData() || helpNamespace.isEmpty() || !engine->registerDocumentation(helpFile))
        return nullptr;

    QUrl page;
    // The topic is matched against each page's file name regardless of case; if several match, the
    // last one listed wins.
    for (const QUrl &file : engine->files(helpNamespace, QString(), QStringLiteral("html"))) {
        if (file.fileName().compare(topic, Qt::CaseInsensitive) == 0)
            page = file;
    }
    if (page.isEmpty())
        return nullptr;

    auto *window = new HelpTopicWindow(std::move(folder), std::move(engine));
    window->setSource(page);
    return window;
}

HelpTopicWindow::HelpTopicWindow(std::unique_ptr<QTemporaryDir> collectionFolder,
                                 std::unique_ptr<QHelpEngineCore> engine)
    : m_collectionFolder(std::move(collectionFolder))
    , m_engine(std::move(engine))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    resize(640, 520);
    // The window title follows each page shown, taken from the page's HTML title.
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(documentTitle()); });
}

HelpTopicWindow::~HelpTopicWindow() = default;

QVariant HelpTopicWindow::loadResource(int type, const QUrl &name)
{
    // Pages and images inside the help file use the qthelp scheme and are read through the engine;
    // any other URL goes to QTextBrowser's own loading.
    if (name.scheme() == u"qthelp")
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

} // namespace Lumivane
