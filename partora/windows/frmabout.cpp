// The About box: its controls, the title bar by identifier, and the two links.
#include "partora/windows/frmabout.h"

#include "partora/services/abouttexts.h"
#include "partora/services/languagetable.h"
#include "partora/services/logfile.h"
#include "partora/widgets/bevelline.h"
#include "partora/widgets/hoverbutton.h"
#include "partora/widgets/hoverlabel.h"
#include "partora/windows/webandmail.h"
#include "platform/controlhost.h"
#include "platform/propertybag.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The client area in twips. The constructor fixes the window at this size in pixels, so the box
// cannot be resized.
constexpr QSize ClientAreaTwips{5475, 3465};
// A tall narrow strip, 255 by 3015 twips, near the frame's left edge, which the title bar's
// upward-running text fills.
constexpr QRect TitleBarTwips{60, 180, 255, 3015};
// ControlHost resolves this identifier to the title bar control; when it cannot, createTitleBar
// falls back to a plain label.
const QString TitleBarIdentifier = QStringLiteral("Lumivax.Lumiframe");

// The title bar's look as the window's design stores it: dark blue towards the bottom,
// white text in a large sans-serif running upwards from the bottom.
PropertyBag titleBarProperties()
{
    PropertyBag bag;
    // Colours are in the design's byte order, blue in the high byte. This is why the fallback bar
    // builds the same 0xC00000 as QColor(0x00, 0x00, 0xC0).
    bag.write(QStringLiteral("EndColor"), PropertyBag::Value(qint32(0xC00000)));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(15.75);
    bag.write(QStringLiteral("Font"), PropertyBag::Value(font));
    bag.write(QStringLiteral("VAlignment"), PropertyBag::Value(qint32(2)));
    bag.write(QStringLiteral("Escapement"), PropertyBag::Value(90.0f));
    bag.write(QStringLiteral("ForeColor"), PropertyBag::Value(qint32(0xFFFFFF)));
    return bag;
}

// A label that looks and acts like a link: blue, bold, underlined, the hand pointer.
QLabel *linkLabel(QWidget *parent, const char *name, const QString &text, QObject *clickFilter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    // Clicks are not handled by the label itself: clickFilter, the About box, acts on them in its
    // eventFilter.
    label->installEventFilter(clickFilter);
    // The label is placed with move only, so this sizes it to its text. The clickable area and the
    // underline then end where the text does.
    label->adjustSize();
    return label;
}

QFont boldFont(const QWidget *widget)
{
    // Starts from the widget's own font, so family and size stay as inherited and only the weight
    // changes.
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

} // namespace

frmAbout::frmAbout(QWidget *owner, const QPoint &ownerCornerTwips)
    : SecondaryWindow(owner, ownerCornerTwips, Frame::Tool)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(twipsToPixels(ClientAreaTwips));

    fraAbout = new QGroupBox(this);
    fraAbout->setObjectName(QStringLiteral("fraAbout"));
    fraAbout->setGeometry(twipsToPixels(QRect(60, 60, 5355, 3315)));

    // Must follow the group box's creation, since the bar is created inside fraAbout.
    GrLabel = createTitleBar();

    lblCompany = new HoverLabel(fraAbout);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setGeometry(twipsToPixels(QRect(300, 180, 4995, 315)));
    lblCompany->setStartColor(Qt::white);
    lblCompany->setEndColor(Qt::blue);
    lblCompany->setTextColor(Qt::white);
    lblCompany->setHoverColor(Qt::red);
    lblCompany->setFont(boldFont(lblCompany));
    // The text stands on the blue end of the gradient, where white reads.
    lblCompany->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the right-aligned text 120 twips clear of the label's right edge.
    lblCompany->setIndent(twipsToPixels(120));
    lblCompany->setText(AboutBuildLine());

    lblAuthor = new QLabel(AboutCreditLine(), fraAbout);
    lblAuthor->setObjectName(QStringLiteral("lblAuthor"));
    lblAuthor->setFont(boldFont(lblAuthor));
    lblAuthor->move(twipsToPixels(QPoint(660, 1020)));
    lblAuthor->adjustSize();

    Line3D1 = new BevelLine(fraAbout);
    Line3D1->setObjectName(QStringLiteral("Line3D1"));
    Line3D1->setGeometry(twipsToPixels(QRect(660, 1380, 4275, 45)));

    // The shown text is the address itself. eventFilter later reads it back from the label to open
    // the page.
    lblURL = linkLabel(fraAbout, "lblURL", MakerWebAddress(), this);
    lblURL->move(twipsToPixels(QPoint(660, 1620)));
    lblMail = linkLabel(fraAbout, "lblMail", MakerMailAddress(), this);
    lblMail->move(twipsToPixels(QPoint(660, 2040)));

    cmdExit = new HoverButton(fraAbout);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setButtonType(0);
    cmdExit->setGeometry(twipsToPixels(QRect(3900, 2760, 1335, 375)));
    // Default button, so Return closes the box.
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Sets the window title and the OK caption in the current language. Both are set again on
    // every language change.
    retranslate();
}

QWidget *frmAbout::createTitleBar()
{
    const PropertyBag properties = titleBarProperties();
    // The properties are passed by address and only read here. The result holds either the control
    // or an error.
    const ControlOrError made = ControlHost().createControl(TitleBarIdentifier, fraAbout, &properties);
    QWidget *bar = made.control;
    if (bar) {
        bar->setProperty("Caption", AboutTitleCaption());
    } else {
        // Without the library the box still opens, with a plain bar in its colours.
        WriteLogLine(made.error ? made.error->description : QString());
        auto *plain = new QLabel(fraAbout);
        plain->setAutoFillBackground(true);
        QPalette palette = plain->palette();
        palette.setColor(QPalette::Window, QColor(0x00, 0x00, 0xC0));
        plain->setPalette(palette);
        // The plain bar shows no text, so the title caption is kept as its tool tip.
        plain->setToolTip(AboutTitleCaption());
        bar = plain;
    }
    // Either bar gets the same name and geometry, so the rest of the box treats both alike.
    bar->setObjectName(QStringLiteral("GrLabel"));
    bar->setGeometry(twipsToPixels(TitleBarTwips));
    return bar;
}

void frmAbout::retranslate()
{
    // Only the window title and the OK button's caption come from the string table. The build
    // line, credit line and addresses are set once in the constructor.
    setCaptions({WindowTitleOf(Text::About, this), TextOf(Text::Ok, cmdExit)});
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the left button's release only, as a button does. A right click or a bare press
    // opens nothing.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblURL)
            OpenWebPage(this, lblURL->text());
        else if (watched == lblMail)
            OpenMailMessage(this, SupportMailAddress(), SupportMailSubject(), SupportMailBody());
    }
    // The event is never consumed here, so the labels still get their own mouse handling.
    return SecondaryWindow::eventFilter(watched, event);
}
