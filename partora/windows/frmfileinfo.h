// The target-drive window: how large the volume of the split folder is and how much of
// it the user may still fill, so that the user can judge before a split whether the
// pieces will fit. Its lines are in the language current when it opens.
#pragma once

#include "partora/windows/secondarywindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

class frmFileInfo : public SecondaryWindow
{
    Q_OBJECT

public:
    // splitFolder: the split folder setting, whose volume the window describes.
    frmFileInfo(QWidget *owner, const QPoint &ownerCornerTwips, const QString &splitFolder);

protected:
    void retranslate() override;

private:
    // Places the two lines and makes the frame and the window large enough for them.
    void layOutLines();

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *cmdExit = nullptr;
};
