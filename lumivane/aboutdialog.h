// The library's About dialog: a vertical gradient title bar, the library's banner and
// icon, what the control is for, a legal notice, Ok and Help.
#pragma once

#include "lumivane/lumivane_export.h"

#include <QDialog>

namespace Lumivane {

class LUMIVANE_EXPORT AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The help file beside the library and the page the Help button shows.
    static QString helpFile();
    static QString helpTopic() { return QStringLiteral("Lumiframe.html"); }
};

} // namespace Lumivane
