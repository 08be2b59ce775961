// A small window that shows one topic of a Qt help file and follows its links.
#pragma once

#include <QTextBrowser>

#include <memory>

class QHelpEngineCore;
class QTemporaryDir;

namespace Lumivane {

class HelpTopicWindow : public QTextBrowser
{
    Q_OBJECT

public:
    // A new window (deleted when closed) showing topic of helpFile, or null when the
    // file cannot be read or has no such page.
    static HelpTopicWindow *open(const QString &helpFile, const QString &topic);
    ~HelpTopicWindow() override;

    QVariant loadResource(int type, const QUrl &name) override;

private:
    HelpTopicWindow(std::unique_ptr<QTemporaryDir> collectionFolder, std::unique_ptr<QHelpEngineCore> engine);

    // The engine needs a collection file; this one lives as long as the window.
    std::unique_ptr<QTemporaryDir> m_collectionFolder;
    std::unique_ptr<QHelpEngineCore> m_engine;
};

} // namespace Lumivane
