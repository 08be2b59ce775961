// Uses everything that the installed headers of Kestin and Lumivane declare, linked
// against the installed libraries: a function that the headers promise and the library
// does not export fails to link here. The dialogs that the controls open modally are
// only taken by address. Exits with 0 when every check holds.
#include "kestin/control/rotextbox.h"
#include "kestin/kestin_export.h"
#include "kestin/rules/kestinenums.h"
#include "lumivane/lumiframe.h"
#include "lumivane/lumivane_export.h"
#include "platform/hostedcontrol.h"

#include <QApplication>
#include <QMetaEnum>
#include <QPixmap>

#include <cstdio>

namespace {

int failures = 0;

// Reports a failed check on standard error and counts it, but never stops the run, so every later
// member is still used and its symbol still has to link.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

// Every member taken by address must resolve when the program links.
template<typename... Members>
void linkAll(Members... members)
{
    // The fold over && turns one null member pointer into a single false; with no members at all
    // it yields true. Naming each member in the call is what forces the linker to resolve its
    // symbol.
    const bool allThere = ((members != nullptr) && ...);
    // Only one check is made, however many members are passed, so a failure does not say which
    // member was null.
    check(allThere, "every member has an address");
}

// Sets a property through its setter and reads it back through its getter.
#define ROUND_TRIP(object, getter, setter, value)                                          \
    do {                                                                                   \
        (object).setter(value);                                                            \
        check((object).getter() == (value), #getter " reads back what " #setter " wrote"); \
    } while (false)

// Writes each input-field property and reads it back, then tests selection editing, empty date and
// time checks, size hints, signal delivery, the host interface and the enumerations' meta-data.
void useInputField()
{
    using Kestin::roTextBox;
    // The form lives on the stack and owns the box through its parent, so the box is deleted when
    // the function returns.
    QWidget form;
    auto *box = new roTextBox(&form);
    ROUND_TRIP(*box, Format, setFormat, Kestin::rsNumeric);
    ROUND_TRIP(*box, Text, setText, QStringLiteral("42"));
    ROUND_TRIP(*box, Nachkomma, setNachkomma, 3);
    ROUND_TRIP(*box, MaxLength, setMaxLength, 8);
    ROUND_TRIP(*box, Min, setMin, -5);
    ROUND_TRIP(*box, Max, setMax, 500);
    // Switched back to text so that Alignment, Mask, MultiLine and the properties after them are
    // round-tripped under the text format rather than the numeric one.
    box->setFormat(Kestin::rsText);
    ROUND_TRIP(*box, Alignment, setAlignment, Kestin::rsZentriert);
    ROUND_TRIP(*box, Mask, setMask, QStringLiteral("##.##"));
    ROUND_TRIP(*box, MultiLine, setMultiLine, true);
    ROUND_TRIP(*box, AutoSelect, setAutoSelect, false);
    ROUND_TRIP(*box, AlwaysUpper, setAlwaysUpper, true);
    ROUND_TRIP(*box, PopUpCalender, setPopUpCalender, false);
    ROUND_TRIP(*box, PopUpCalculator, setPopUpCalculator, false);
    ROUND_TRIP(*box, PopUpFloskel, setPopUpFloskel, false);
    ROUND_TRIP(*box, FloskelFile, setFloskelFile, QStringLiteral("phrases.set"));
    ROUND_TRIP(*box, FloskelReplace, setFloskelReplace, false);
    ROUND_TRIP(*box, Waehrung, setWaehrung, QStringLiteral("EUR"));
    ROUND_TRIP(*box, EuroFaktor, setEuroFaktor, QStringLiteral("1"));
    ROUND_TRIP(*box, ShowButton, setShowButton, true);
    // Any non-null pixmap serves here, since the check after the setters asks only that each
    // picture is non-null, not that it equals this one.
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    box->setPictureUp(picture);
    box->setPictureDown(picture);
    box->setMouseIcon(picture);
    check(!box->PictureUp().isNull() && !box->PictureDown().isNull() && !box->MouseIcon().isNull(),
          "the pictures are kept");
    ROUND_TRIP(*box, ToolTipButton, setToolTipButton, QStringLiteral("tip"));
    ROUND_TRIP(*box, HelpFile, setHelpFile, QStringLiteral("help.qch"));
    // Enabled is read back through Enabled although it is written through setEnabledFlag.
    ROUND_TRIP(*box, Enabled, setEnabledFlag, false);
    ROUND_TRIP(*box, BackColor, setBackColor, 0xFF00FFu);
    ROUND_TRIP(*box, ForeColor, setForeColor, 0x80000008u);
    // The italic flag is flipped so the font handed over surely differs from the current one; with
    // an unchanged font the check would pass even if setFontProperty did nothing.
    QFont font = box->font();
    font.setItalic(!font.italic());
    box->setFontProperty(font);
    check(box->font().italic() == font.italic(), "the font is kept");
    ROUND_TRIP(*box, MousePointer, setMousePointer, 2);
    ROUND_TRIP(*box, Locked, setLocked, true);
    ROUND_TRIP(*box, PasswordChar, setPasswordChar, QStringLiteral("*"));
    // Locked, MultiLine and PasswordChar are reset so the selection test runs on an unlocked
    // single-line field whose characters are shown.
    box->setLocked(false);
    box->setMultiLine(false);
    box->setPasswordChar(QString());
    box->setText(QStringLiteral("abcdef"));
    // In "abcdef", start 1 and length 2 cover the characters at indexes 1 and 2, so SelText must
    // be "bc".
    box->setSelStart(1);
    box->setSelLength(2);
    check(box->SelStart() == 1 && box->SelLength() == 2 && box->SelText() == QStringLiteral("bc"),
          "the selection is kept");
    // Replacing "bc" with "X" leaves "a" + "X" + "def", which is the "aXdef" the check expects.
    box->setSelText(QStringLiteral("X"));
    check(box->Text() == QStringLiteral("aXdef"), "the selected text is replaced");
    ROUND_TRIP(*box, LinkTopic, setLinkTopic, QStringLiteral("topic"));
    ROUND_TRIP(*box, LinkItem, setLinkItem, QStringLiteral("item"));
    ROUND_TRIP(*box, LinkMode, setLinkMode, 1);
    ROUND_TRIP(*box, LinkTimeout, setLinkTimeout, 70);
    ROUND_TRIP(*box, WhatsThisHelpID, setWhatsThisHelpID, 9);
    ROUND_TRIP(*box, OLEDragMode, setOLEDragMode, 1);
    ROUND_TRIP(*box, OLEDropMode, setOLEDropMode, 1);
    // These properties have no setter used here, so only their fixed values are compared.
    check(box->BorderStyle() == 0 && box->ScrollBars() == 0 && box->HideSelection() && box->Appearance() == 1,
          "the read-only properties");
    check(box->txBase() != nullptr, "the inner field");
    check(box->sizeHint().isValid() && box->minimumSizeHint().isValid(), "the size hints");
    box->Refresh();
    // The text is emptied after switching to the date format, and the time check below runs on
    // that same empty text.
    box->setFormat(Kestin::rsDate);
    box->setText(QString());
    check(box->CheckDate(), "an empty date is valid");
    box->setFormat(Kestin::rsTime);
    check(box->CheckTime(), "an empty time is valid");
    (void)box->hwnd();
    // readProperties and writeProperties are taken only by address here as well, so none of these
    // members is run.
    linkAll(&roTextBox::ShowAboutBox, &roTextBox::ShowKalender, &roTextBox::ShowTaschenrechner,
            &roTextBox::ShowFloskeln, &roTextBox::AddBetrag, &roTextBox::readProperties,
            &roTextBox::writeProperties);

    // One counter serves every signal; the check only needs at least one of them to fire.
    int signalled = 0;
    const auto count = [&signalled] { ++signalled; };
    QObject::connect(box, &roTextBox::Click, count);
    QObject::connect(box, &roTextBox::DblClick, count);
    QObject::connect(box, &roTextBox::KeyDown, count);
    QObject::connect(box, &roTextBox::KeyPress, count);
    QObject::connect(box, &roTextBox::KeyUp, count);
    QObject::connect(box, &roTextBox::MouseDown, count);
    QObject::connect(box, &roTextBox::MouseMove, count);
    QObject::connect(box, &roTextBox::MouseUp, count);
    QObject::connect(box, &roTextBox::Change, count);
    QObject::connect(box, &roTextBox::ButtonClick, count);
    QObject::connect(box, &roTextBox::propertyChanged, count);
    // The text is set while the format is still the time format, and at least one connected signal
    // has to fire for it.
    box->setText(QStringLiteral("12:00"));
    check(signalled > 0, "the events reach the program");

    // The host interface, found as a host finds it.
    auto *hosted = qobject_cast<HostedControl *>(box);
    check(hosted != nullptr, "roTextBox is a hosted control");
    if (hosted)
        hosted->initProperties();
    // The meta-object's class name must carry the namespace, "Kestin::roTextBox".
    check(roTextBox::staticMetaObject.className() == QByteArray("Kestin::roTextBox"), "the class name");
    // The enumerations' meta-object lives in the library.
    check(QMetaEnum::fromType<Kestin::rsFormat>().valueToKey(Kestin::rsUser) == QByteArray("rsUser"),
          "rsFormat names its values");
    check(QMetaEnum::fromType<Kestin::rsAlignment>().keyCount() == 3, "rsAlignment has three values");
}

// Checks the gradient label's defaults, property round trips, drawing, signals and the reset that
// initProperties performs.
void useGradientLabel()
{
    using Lumivane::Lumiframe;
    QWidget form;
    auto *label = new Lumiframe(&form);
    check(label->caption() == Lumiframe::DefaultCaption && label->url() == Lumiframe::DefaultURL,
          "a new label has the default caption and no link");
    ROUND_TRIP(*label, caption, setCaption, QStringLiteral("Caption"));
    ROUND_TRIP(*label, url, setURL, QStringLiteral("https://example.invalid/"));
    // The link is cleared right after its round trip, so the rest of the function runs with a
    // label that has no URL.
    label->setURL(QString());
    ROUND_TRIP(*label, startColor, setStartColor, 0x00FF00);
    ROUND_TRIP(*label, endColor, setEndColor, 0x0000FF);
    ROUND_TRIP(*label, direction, setDirection, Lumiframe::UL_To_LR_Veltrane_Direction);
    ROUND_TRIP(*label, escapement, setEscapement, 45.0f);
    ROUND_TRIP(*label, hAlignment, setHAlignment, Lumiframe::Center_Veltrane_HAlign);
    ROUND_TRIP(*label, vAlignment, setVAlignment, Lumiframe::Bottom_Veltrane_VAlign);
    ROUND_TRIP(*label, autoSize, setAutoSize, true);
    ROUND_TRIP(*label, foreColor, setForeColor, 0x123456);
    ROUND_TRIP(*label, borderStyle, setBorderStyle, Lumiframe::Fixed_Single_Veltrane_BorderStyle);
    label->Refresh();
    // Passes when a surface image exists, or when the label has an empty size and so has nothing
    // to draw.
    check(!label->surfaceImage().isNull() || label->size().isEmpty(), "the label has drawn");
    check(label->sizeHint().isValid(), "the size hint");
    linkAll(&Lumiframe::ExecuteUrl, &Lumiframe::ShowAboutBox, &Lumiframe::readProperties,
            &Lumiframe::writeProperties);
    // Unlike the input field, the label must emit exactly one of its three connected signals,
    // once, for the single caption change below.
    int signalled = 0;
    const auto count = [&signalled] { ++signalled; };
    QObject::connect(label, &Lumiframe::Click, count);
    QObject::connect(label, &Lumiframe::DblClick, count);
    QObject::connect(label, &Lumiframe::propertyChanged, count);
    label->setCaption(QStringLiteral("Again"));
    check(signalled == 1, "the label marks its form changed");
    auto *hosted = qobject_cast<HostedControl *>(label);
    check(hosted != nullptr, "Lumiframe is a hosted control");
    if (hosted)
        hosted->initProperties();
    // initProperties must put the caption back to the default even though "Again" was set just
    // before.
    check(label->caption() == Lumiframe::DefaultCaption, "initProperties gives the defaults");
    check(Lumiframe::DefaultStartColor == 0xFFFFFF && Lumiframe::DefaultEndColor == 0xFF0000
              && Lumiframe::DefaultDirection == Lumiframe::Top_To_Bottom_Veltrane_Direction
              && Lumiframe::DefaultEscapement == 0 && Lumiframe::DefaultHAlignment == Lumiframe::Left_Veltrane_HAlign
              && Lumiframe::DefaultVAlignment == Lumiframe::Top_Veltrane_VAlign && !Lumiframe::DefaultAutoSize
              && Lumiframe::DefaultForeColor == qint32(0x80000012)
              && Lumiframe::DefaultBorderStyle == Lumiframe::None_Veltrane_BorderStyle,
          "the defaults");
    // The direction enumeration must name exactly four values through its meta-object.
    check(QMetaEnum::fromType<Lumiframe::Veltrane_Direction>().keyCount() == 4, "Veltrane_Direction");
}

} // namespace

// Both use functions add to the one failure counter, and main turns any failure into exit code 1.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useInputField();
    useGradientLabel();
    return failures == 0 ? 0 : 1;
}
