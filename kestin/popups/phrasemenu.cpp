// The phrase menu.
#include "kestin/popups/phrasemenu.h"

#include "kestin/popups/phrasemessages.h"
#include "kestin/rules/phrasefile.h"

#include <QAction>
#include <QMenu>

namespace Kestin {

// A line is dropped only when it trims to nothing. The caption doubles "&" because QAction reads a
// single one as a mnemonic: " Tom & Jerry " gives caption "Tom && Jerry" and phrase " Tom & Jerry
// ".
QList<PhraseMenuItem> PhraseMenuItems(const QStringList &lines)
{
    QList<PhraseMenuItem> items;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            items.append({QString(trimmed).replace(u'&', QStringLiteral("&&")), line});
    }
    return items;
}

bool LoadPhraseMenu(QMenu &menu, const QString &phraseFile, QWidget *messageParent)
{
    // Clearing first means a failed or empty read never leaves the previous file's entries.
    menu.clear();
    PhraseFile file(phraseFile);
    QStringList lines;
    if (const auto error = file.read(lines)) {
        showPhraseFileError(messageParent, *error, PhraseFileStep::Reading);
        return false;
    }
    for (const PhraseMenuItem &item : PhraseMenuItems(lines))
        menu.addAction(item.caption)->setData(item.phrase);
    // The result is false for a missing or blank-only file, even though no message was shown.
    return !menu.isEmpty();
}

QString PhraseOfMenuAction(const QAction &action)
{
    return action.data().toString();
}

} // namespace Kestin
