// The library's About dialog: a vertical gradient title bar, the library's banner and
// icon, what the control is for, a legal notice, Ok and Help.
#pragma once

#include <QDialog>

namespace Lumivane {

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The library's help file (beside it in a build tree, in its data folder when
    // installed) and the page the Help button shows.
    static QString helpFile();
    static QString helpTopic() { return QStringLiteral("Lumiframe.html"); }
};

} // namespace Lumivane
