// The phrase menu that a double-click into a field pops up: the phrases of the field's
// phrase file in the file's order, blank lines left out. Each entry shows its phrase
// trimmed, with "&" shown as itself, and stands for the line exactly as read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace Kestin {

struct PhraseMenuItem
{
    QString caption; // for QAction: trimmed, every "&" doubled
    QString phrase;  // the line as read
};

QList<PhraseMenuItem> PhraseMenuItems(const QStringList &lines);

// Fills menu with the phrases of phraseFile; true when it holds at least one. A missing
// file, or one of blank lines only, leaves the menu empty; a file that cannot be read
// does too, and says so in a message over messageParent.
bool LoadPhraseMenu(QMenu &menu, const QString &phraseFile, QWidget *messageParent);

// The phrase an action of the phrase menu stands for.
QString PhraseOfMenuAction(const QAction &action);

} // namespace Kestin
