// The About box: a vertical gradient title bar with product and version — a Lumiframe
// created by its identifier from the Lumivane library, loaded at run time — the build
// line, a credit line, and the maker's web and mail addresses as links.
#pragma once

#include "partora/windows/secondarywindow.h"

class BevelLine;
class HoverButton;
class HoverLabel;
class QGroupBox;
class QLabel;

class frmAbout : public SecondaryWindow
{
    Q_OBJECT

public:
    frmAbout(QWidget *owner, const QPoint &ownerCornerTwips);

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The gradient title bar, or a plain label where the library cannot provide one.
    QWidget *createTitleBar();

    QGroupBox *fraAbout = nullptr;
    QWidget *GrLabel = nullptr;
    HoverLabel *lblCompany = nullptr;
    QLabel *lblAuthor = nullptr;
    BevelLine *Line3D1 = nullptr;
    QLabel *lblURL = nullptr;
    QLabel *lblMail = nullptr;
    HoverButton *cmdExit = nullptr;
};
