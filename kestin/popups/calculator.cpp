// The pop-up calculator window.
#include "kestin/popups/calculator.h"

#include "kestin/popups/popupplacement.h"
#include "kestin/popups/popupwindow.h"
#include "kestin/rules/amounts.h"
#include "platform/dialogservice.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace Kestin {

namespace {

// The window title also serves as the title of the division-by-zero warning.
const QString Title = QStringLiteral("Taschenrechner");

// Keys in twips: the usual width and the height of all of them.
constexpr int KeyWidth = 225;
// The two conversion buttons use this key height too.
constexpr int KeyHeight = 255;

// The display's bold font at 12 points, or smaller where a font's digits are too wide
// for the longest number to fit the display's width.
QFont displayFont(QFont font, int width)
{
    font.setBold(true);
    // The longest number is taken to be DisplayWidth eights followed by a decimal point.
    const QString longest = QString(CalculatorEngine::DisplayWidth, u'8') + u'.';
    // The size tries 12, 11.5, and so on down to 6.5, stopping at the first that fits. When none
    // fits, the loop ends with 6.5 still set.
    for (qreal points = 12; points > 6; points -= 0.5) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(longest) <= width)
            break;
    }
    return font;
}

// The calculator key a typed character stands for, or "" for none.
QString keyOfCharacter(const QString &text)
{
    if (text.size() != 1)
        return QString();
    const QChar c = text[0];
    // Digits and + - / % = are the captions of their own keys.
    if ((c >= u'0' && c <= u'9') || QStringLiteral("+-/%=").contains(c))
        return text;
    // '*' presses the X key, and both '.' and ',' press the decimal key.
    if (c == u'*')
        return QStringLiteral("X");
    if (c == u'.' || c == u',')
        return QStringLiteral(".");
    return QString();
}

} // namespace

Calculator::Calculator(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(Title);
    setFont(PopUpFont(font(), false));
    SetUpPopUpWindow(*this, QSize{2235, 2115});

    // The display: a yellow panel that keeps the keyboard focus, so that every key
    // reaches the window.
    m_picture1 = new QFrame(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_picture1->setAutoFillBackground(true);
    QPalette panelPalette = m_picture1->palette();
    panelPalette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    panelPalette.setColor(QPalette::WindowText, Qt::black);
    m_picture1->setPalette(panelPalette);
    // The keys and conversion buttons never take the focus. Key presses therefore reach the panel,
    // which does not handle them, and pass on to the window's keyPressEvent.
    m_picture1->setFocusPolicy(Qt::StrongFocus);
    m_picture1->setGeometry(twipsToPixels(QRect(105, 105, 2010, 330)));

    m_display = new QLabel(m_picture1);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *panelLayout = new QHBoxLayout(m_picture1);
    panelLayout->setContentsMargins(twipsToPixels(45), 0, twipsToPixels(60), 0);
    panelLayout->addWidget(m_display);
    // The font is fitted to the panel's contents width less the layout's side margins, which is
    // the room the label actually gets.
    m_display->setFont(displayFont(font(), m_picture1->contentsRect().width()
                                                - panelLayout->contentsMargins().left()
                                                - panelLayout->contentsMargins().right()));

    m_euroButton = new QPushButton(QStringLiteral("€uro"), this);
    m_euroButton->setGeometry(twipsToPixels(QRect(105, 525, 855, KeyHeight)));
    m_currencyButton = new QPushButton(this);
    m_currencyButton->setGeometry(twipsToPixels(QRect(1260, 525, 855, KeyHeight)));
    for (QPushButton *button : {m_euroButton, m_currencyButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        // The euro button converts into euro, and the currency button converts out of euro.
        connect(button, &QPushButton::clicked, this,
                [this, button] { convert(button == m_euroButton); });
    }

    addKey(QStringLiteral("7"), 105, 840, KeyWidth);
    addKey(QStringLiteral("8"), 420, 840, KeyWidth);
    addKey(QStringLiteral("9"), 735, 840, KeyWidth);
    addKey(QStringLiteral("C"), 1260, 840, KeyWidth);
    addKey(QStringLiteral("CE"), 1575, 840, 540);
    addKey(QStringLiteral("4"), 105, 1155, KeyWidth);
    addKey(QStringLiteral("5"), 420, 1155, KeyWidth);
    addKey(QStringLiteral("6"), 735, 1155, KeyWidth);
    addKey(QStringLiteral("+"), 1260, 1155, KeyWidth);
    addKey(QStringLiteral("-"), 1575, 1155, KeyWidth);
    addKey(QStringLiteral("%"), 1890, 1155, KeyWidth);
    addKey(QStringLiteral("1"), 105, 1470, KeyWidth);
    addKey(QStringLiteral("2"), 420, 1470, KeyWidth);
    addKey(QStringLiteral("3"), 735, 1470, KeyWidth);
    addKey(QStringLiteral("X"), 1260, 1470, KeyWidth);
    addKey(QStringLiteral("/"), 1575, 1470, KeyWidth);
    addKey(QStringLiteral("="), 1890, 1470, KeyWidth)->setDefault(true);
    addKey(QStringLiteral("0"), 105, 1785, 540);
    addKey(QStringLiteral("."), 735, 1785, KeyWidth);
    // The OK key's caption, including "&", is what keyClicked compares against to take the result.
    addKey(QStringLiteral("&OK"), 1260, 1785, 855);

    // The button takes the engine's own currency name, so its caption matches before the caller
    // sets one.
    setCurrencyName(m_engine.currencyName());
    m_picture1->setFocus();
    showState();
}

QPushButton *Calculator::addKey(const QString &caption, int left, int top, int width)
{
    auto *button = new QPushButton(caption, this);
    button->setGeometry(twipsToPixels(QRect(left, top, width, KeyHeight)));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // The caption is captured by value and doubles as the key name that dispatch hands to the
    // engine.
    connect(button, &QPushButton::clicked, this, [this, caption] { keyClicked(caption); });
    return button;
}

void Calculator::setCurrencyName(const QString &name)
{
    m_engine.setCurrencyName(name);
    QString caption = name;
    // A literal '&' is doubled so that it shows as written, and the leading '&' makes the first
    // character the mnemonic. For example, "A&B" becomes "&A&&B", which shows "A&B" with Alt+A.
    m_currencyButton->setText(u'&' + caption.replace(u'&', QStringLiteral("&&")));
}

void Calculator::setNachkomma(int decimals)
{
    m_engine.setNachkomma(decimals);
}

void Calculator::setEuroFaktor(qint64 factor)
{
    m_engine.setEuroFaktor(factor);
    // The display is refreshed because whether the conversion buttons are enabled depends on the
    // factor.
    showState();
}

void Calculator::InitMain(const QString &text)
{
    // Going through tell refreshes the display, and shows the warning should the starting text
    // produce a division by zero.
    tell(m_engine.InitMain(text));
}

void Calculator::keyClicked(const QString &caption)
{
    // After a mouse click on a key, the focus goes back to the display panel.
    m_picture1->setFocus();
    if (caption == QStringLiteral("&OK"))
        takeResult();
    else
        dispatch(caption);
}

void Calculator::dispatch(const QString &key)
{
    tell(m_engine.press(key));
}

void Calculator::convert(bool toEuro)
{
    tell(m_engine.convert(toEuro));
    m_picture1->setFocus();
}

void Calculator::takeResult()
{
    // An empty result means the engine is in an error state.
    const auto result = m_engine.takeResult();
    showState();
    if (!result)
        return; // "Error" stays on the display; the field gets nothing
    m_result = *result;
    // accept ends exec in ShowTaschenrechner, which then reads m_result.
    accept();
}

void Calculator::tell(CalculatorEngine::Outcome outcome)
{
    // The display is updated before the modal warning, so the warning appears over the current
    // state.
    showState();
    if (outcome == CalculatorEngine::Outcome::DivisionByZero)
        Dialogs().showMessage(this, {DialogService::Icon::Warning, Title,
                                     QStringLiteral("Kann nicht durch Null teilen!")});
}

void Calculator::showState()
{
    m_display->setText(m_engine.display());
    m_euroButton->setEnabled(m_engine.canConvert());
    m_currencyButton->setEnabled(m_engine.canConvert());
}

void Calculator::keyPressEvent(QKeyEvent *event)
{
    // Every key ends here, none goes on to the window's buttons.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dispatch(QStringLiteral("="));
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Backspace:
        // Backspace goes straight to the engine and reports no outcome.
        m_engine.backspace();
        showState();
        return;
    default:
        break;
    }
    // Ctrl and Alt combinations type nothing. The check comes after the special keys, so Return,
    // Escape and Backspace work with those modifiers held.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return;
    const QString key = keyOfCharacter(event->text());
    if (!key.isEmpty())
        dispatch(key);
}

QString ShowTaschenrechner(QWidget *field, const QString &Wert, const QString &Waehrung,
                           int Nachkomma, const QString &EuroFaktor)
{
    // Owned by the field, the window goes when the field goes, even while it is open.
    QPointer<Calculator> calculator = new Calculator(field);
    PlacePopUp(calculator, field);
    calculator->setCurrencyName(Waehrung);
    calculator->setNachkomma(Nachkomma);
    // ScaleBetrag with 5 gives the factor × 100000, so "1,95583" becomes 195583. Text that cannot
    // be read gives 0, which disables conversion.
    calculator->setEuroFaktor(ScaleBetrag(EuroFaktor, 5).value_or(0));
    calculator->InitMain(Wert.isEmpty() ? QStringLiteral("0") : Wert);
    calculator->exec();
    // The QPointer is null when the field, and with it the calculator, was destroyed while exec
    // ran.
    if (!calculator)
        return QString();
    const QString result = calculator->resultText();
    // The window is deleted here, or its parent field would keep it until the field itself goes.
    delete calculator;
    return result;
}

} // namespace Kestin
