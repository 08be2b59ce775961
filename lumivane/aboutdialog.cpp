// The About dialog, laid out in twips as the library has always shown it.
#include "lumivane/aboutdialog.h"

#include "lumivane/apistuff.h"
#include "lumivane/lumiframe.h"
#include "platform/olecolor.h"
#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace Lumivane {

namespace {

// Each helper places a child at a rectangle given in twips (x, y, width, height), converted to
// pixels, with the dialog as its parent and owner.
QLabel *addText(QWidget *dialog, const char *name, const QString &text, const QRect &twips)
{
    auto *label = new QLabel(text, dialog);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Centred and wrapped, so a text wider than its rectangle goes onto further lines; the
    // rectangles are one or two lines high.
    label->setWordWrap(true);
    label->setGeometry(twipsToPixels(twips));
    return label;
}

QLabel *addPicture(QWidget *dialog, const char *name, const QString &resource, const QRect &twips)
{
    auto *picture = new QLabel(dialog);
    picture->setObjectName(QLatin1String(name));
    picture->setPixmap(QPixmap(resource));
    // The picture is stretched to its rectangle; a missing resource leaves an empty label.
    picture->setScaledContents(true);
    picture->setGeometry(twipsToPixels(twips));
    return picture;
}

QPushButton *addButton(QWidget *dialog, const char *name, const QString &text, const QRect &twips)
{
    auto *button = new QPushButton(text, dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twipsToPixels(twips));
    return button;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
// maximise buttons, so the dialog ends through Ok or Escape; the size is fixed.
AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(twipsToPixels(QSize(4725, 3570)));
    // Only this dialog's owner waits for it, so that the help window it opens can be used.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QPalette background = palette();
    // The window background takes the system colour for an active border, resolved against the
    // dialog's palette; autofill paints it.
    background.setColor(QPalette::Window, colorFromOleColor(SystemColor::ActiveBorder, palette()));
    setPalette(background);
    setAutoFillBackground(true);
    // The layout is measured for a small sans-serif dialog font; larger ones do not fit.
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPointSizeF(8);
    setFont(dialogFont);

    // A strip 255 twips wide down the left edge, nearly the full height; escapement 90 turns its
    // caption to run along the strip, aligned to the bottom.
    auto *titleBar = new Lumiframe(this);
    titleBar->setObjectName(QStringLiteral("Lumiframe1"));
    titleBar->setGeometry(twipsToPixels(QRect(60, 30, 255, 3555)));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(false);
    titleFont.setItalic(false);
    titleFont.setUnderline(false);
    titleFont.setStrikeOut(false);
    titleBar->setFont(titleFont);
    titleBar->setEndColor(0xC00000);
    titleBar->setVAlignment(Lumiframe::Bottom_Veltrane_VAlign);
    titleBar->setEscapement(90);
    titleBar->setForeColor(0xFFFFFF);

    // The banner spans the top; the icon sits below it at the left of the description, whose
    // rectangle starts at 915, right of the icon's end at 795.
    addPicture(this, "Image2", QStringLiteral(":/lumivane/banner.png"), QRect(510, 0, 3720, 1320));
    addPicture(this, "Image1", QStringLiteral(":/lumivane/icon.png"), QRect(480, 1410, 315, 315));
    addText(this, "Label1_3", QStringLiteral("A custom ActiveX Control for Gradient and Rotated Text at any angle."),
            QRect(915, 1395, 3105, 480));
    addText(this, "Label1_0", QStringLiteral("© Marrowby Orvenna."),
            QRect(195, 1890, 4455, 255));
    addText(this, "Label1_2", QStringLiteral("Released under the MIT licence."), QRect(150, 2160, 4455, 255));
    addText(this, "Label2",
            QStringLiteral("If you have any question or suggestion, please mail us: Just click on the Label."),
            QRect(375, 2400, 4110, 480));

    // Ok is the default button, so Enter accepts; Help sits on the same row, 105 twips to its
    // right.
    QPushButton *ok = addButton(this, "cmdOk", QStringLiteral("Ok"), QRect(1380, 3000, 1125, 435));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton *help = addButton(this, "cmdHelp", QStringLiteral("Help"), QRect(2610, 3000, 1125, 435));
    // The lambda captures nothing and calls the static helpers, so the help window it opens does
    // not depend on the dialog.
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(helpFile(), helpTopic()); });
}

QString AboutDialog::helpFile()
{
    // Beside the library in a build tree; installed, in the library's data folder
    // (share/lumivane of its prefix), seen from the library's folder.
    const QString name = QStringLiteral("/Lumivax.qch");
    const QString beside = LibraryFolder() + name;
    if (QFileInfo::exists(beside))
        return beside;
    // LUMIVANE_DATA_FROM_LIBRARY must expand to a string literal, pasted behind "/" at compile
    // time; cleanPath removes ".." steps, so with a folder /usr/lib and a value ../share/lumivane
    // the result would be /usr/share/lumivane/Lumivax.qch.
    return QDir::cleanPath(LibraryFolder() + QStringLiteral("/" LUMIVANE_DATA_FROM_LIBRARY) + name);
}

} // namespace Lumivane
