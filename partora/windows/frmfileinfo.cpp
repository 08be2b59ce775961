// The target-drive window: its controls and its two lines.
#include "partora/windows/frmfileinfo.h"

#include "partora/services/languagetable.h"
#include "partora/split/targetdrive.h"
#include "partora/windows/currentlanguage.h"
#include "platform/twips.h"
#include "platform/volumeinfo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize ClientAreaTwips{3735, 1575};
constexpr QRect FrameTwips{75, 75, 3615, 915};
constexpr QRect ExitTwips{2565, 1200, 1065, 315};
constexpr QRect ImageTwips{120, 1080, 480, 480};
constexpr QPoint FirstLineTwips{150, 225};
constexpr int LineSpacingTwips = 300;
constexpr int CaptionGapTwips = 90;
// Room kept right of the longer line and below the second inside the frame.
constexpr int LineMarginTwips = 150;
constexpr int BottomMarginTwips = 60;

// The frame caption's dark blue, 0xC00000 as the window's design gives it (blue, green, red).
const QColor FrameCaptionColor(0x00, 0x00, 0xC0);

} // namespace

frmFileInfo::frmFileInfo(QWidget *owner, const QPoint &ownerCornerTwips, const QString &splitFolder)
    : SecondaryWindow(owner, ownerCornerTwips, Frame::Tool)
{
    setObjectName(QStringLiteral("frmFileInfo"));
    const QIcon driveIcon(QStringLiteral(":/partora/icons/drive.png"));
    setWindowIcon(driveIcon);

    Frame1 = new QGroupBox(QStringLiteral("Ziellaufwerksinfo"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToPixels(FrameTwips));
    QPalette captionPalette = Frame1->palette();
    captionPalette.setColor(QPalette::WindowText, FrameCaptionColor);
    Frame1->setPalette(captionPalette);

    // The lines in the window's text colour, not in the frame caption's.
    QPalette linePalette = palette();
    linePalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setPalette(linePalette);
    Label3 = new QLabel(Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setPalette(linePalette);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsToPixels(ImageTwips));
    Image1->setPixmap(driveIcon.pixmap(Image1->size()));

    cmdExit = new QPushButton(QStringLiteral("&OK"), this);
    cmdExit->setAutoDefault(true); // Return presses it, as Space does
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    retranslate();
    const TargetDriveLines lines = TargetDriveLinesFor(VolumeOf(splitFolder), CurrentLanguage());
    Label1->setText(lines.size);
    Label3->setText(lines.freeSpace);
    layOutLines();
}

void frmFileInfo::retranslate()
{
    // The drive's picture is named for a screen reader.
    setCaptions({WindowTitleOf(Text::TargetDriveInfo, this), AccessibleNameOf(Text::TargetDriveInfo, Image1)});
}

void frmFileInfo::layOutLines()
{
    Label1->adjustSize();
    Label3->adjustSize();
    // The lines start clear of the frame's caption and line, wherever the style puts them.
    const int firstTop =
        std::max(twipsToPixels(FirstLineTwips.y()), Frame1->contentsRect().top() + twipsToPixels(CaptionGapTwips));
    Label1->move(twipsToPixels(FirstLineTwips.x()), firstTop);
    Label3->move(twipsToPixels(FirstLineTwips.x()), firstTop + twipsToPixels(LineSpacingTwips));

    // Frame and window grow where the lines need more room than the design gives them;
    // the picture and the OK button move with the frame's bottom right corner.
    const QSize designFrame = twipsToPixels(FrameTwips.size());
    const QSize frame(std::max(designFrame.width(), std::max(Label1->geometry().right(), Label3->geometry().right()) + 1
                                                        + twipsToPixels(LineMarginTwips)),
                      std::max(designFrame.height(), Label3->geometry().bottom() + 1 + twipsToPixels(BottomMarginTwips)));
    Frame1->resize(frame);
    const QSize grown = frame - designFrame;
    setFixedSize(twipsToPixels(ClientAreaTwips) + grown);
    Image1->move(twipsToPixels(ImageTwips.topLeft()) + QPoint(0, grown.height()));
    cmdExit->setGeometry(twipsToPixels(ExitTwips).translated(grown.width(), grown.height()));
}
