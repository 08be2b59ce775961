// The control's About box.
#include "kestin/control/aboutdialog.h"

#include "kestin/control/libraryinfo.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace Kestin {

// Gives the version as the text of the KESTIN_VERSION macro, fixed when the library is built.
QString LibraryInfo::versionText()
{
    return QStringLiteral(KESTIN_VERSION);
}

namespace {

// Makes a label look like a link: underlined, in dark blue. The underline is what eventFilter
// checks to treat a label as clickable, so an address label not made here would not open anything.
QLabel *linkLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0)); // dark blue
    label->setPalette(palette);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    QFont dialogFont = font();
    // Tahoma comes first; where it is missing, the dialog's present family is used.
    dialogFont.setFamilies({QStringLiteral("Tahoma"), dialogFont.family()});
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto *description = new QLabel(LibraryInfo::FileDescription, this);
    description->setWordWrap(true);
    // Keeps room for two lines, so a description that wraps does not squeeze the rows below it.
    description->setMinimumHeight(2 * description->fontMetrics().lineSpacing());
    auto *version = new QLabel(QStringLiteral("Version ") + LibraryInfo::versionText(), this);
    auto *legal = new QLabel(LibraryInfo::LegalPrefix + u' ' + LibraryInfo::LegalNotice, this);
    legal->setWordWrap(true);

    m_mail = linkLabel(LibraryInfo::MailAddress, this);
    m_web = linkLabel(LibraryInfo::WebAddress, this);
    m_web->setCursor(Qt::PointingHandCursor);
    // The dialog watches both address labels, so a click on either reaches eventFilter.
    m_mail->installEventFilter(this);
    m_web->installEventFilter(this);

    auto *addresses = new QGridLayout;
    addresses->addWidget(new QLabel(QStringLiteral("eMail:"), this), 0, 0);
    addresses->addWidget(m_mail, 0, 1);
    addresses->addWidget(new QLabel(QStringLiteral("Internet:"), this), 1, 0);
    addresses->addWidget(m_web, 1, 1);
    addresses->setColumnStretch(1, 1);

    auto *lines = new QVBoxLayout;
    lines->addWidget(description);
    lines->addWidget(version);
    lines->addWidget(legal);
    lines->addLayout(addresses);
    lines->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(lines, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // The box is at least 5280 by 3030 twips, and larger if its content's size hint needs more.
    // The size is then fixed, so the box cannot be resized.
    setFixedSize(twipsToPixels(QSize(5280, 3030)).expandedTo(sizeHint()));
}

QString AboutDialog::linkTarget(const QString &labelText, bool isMail)
{
    return isMail ? QStringLiteral("mailto:") + labelText : labelText;
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    // Only a release on an underlined label counts, which means a label made by linkLabel. Every
    // other event goes on to QDialog's filter.
    if (event->type() == QEvent::MouseButtonRelease && label && label->font().underline()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // fromUserInput turns a web address without a scheme into a full URL. The wait cursor
        // stays up while openUrl runs.
        QDesktopServices::openUrl(QUrl::fromUserInput(linkTarget(label->text(), label == m_mail)));
        QApplication::restoreOverrideCursor();
        // Returning true consumes the release, so the label does not handle it again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Kestin
