// The pop-up calendar window.
#include "kestin/popups/calender.h"

#include "kestin/popups/daygrid.h"
#include "kestin/popups/popupplacement.h"
#include "kestin/popups/popupwindow.h"
#include "kestin/rules/datetimetext.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

#include <algorithm>

namespace Kestin {

// The year field with its arrows: takes digits only, and a year of four digits at once,
// brought into the years the calendar offers.
class YearBox : public QSpinBox
{
    // A year is complete at four digits, and completeYear acts only then.
    static constexpr int YearDigits = 4;

public:
    explicit YearBox(QWidget *parent)
        : QSpinBox(parent)
    {
        setRange(MonthGrid::FirstYear, MonthGrid::LastYear);
        // textEdited fires only for the user's typing, not for setValue.
        connect(lineEdit(), &QLineEdit::textEdited, this, &YearBox::completeYear);
    }

protected:
    // Non-digits or more than four characters are refused outright. Shorter text, or four digits
    // outside the range, counts as Intermediate. For example, "19" is still being typed.
    QValidator::State validate(QString &input, int &) const override
    {
        const bool digits = std::all_of(input.begin(), input.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!digits || input.size() > YearDigits)
            return QValidator::Invalid;
        const int year = input.toInt();
        return input.size() == YearDigits && year >= minimum() && year <= maximum() ? QValidator::Acceptable
                                                                            : QValidator::Intermediate;
    }

private:
    void completeYear(const QString &text)
    {
        if (text.size() != YearDigits)
            return;
        // A typed year outside the range is moved to the nearer end of the range.
        const int year = std::clamp(text.toInt(), minimum(), maximum());
        // When the clamped year equals the current value, setValue would change nothing. The text
        // is then rewritten directly, for example when a year past LastYear is typed while
        // LastYear is already shown.
        if (year != value())
            setValue(year);
        else if (text != QString::number(year))
            lineEdit()->setText(QString::number(year));
    }
};

namespace {

const QString Title = QStringLiteral("Kalender");

} // namespace

Calender::Calender(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(Title);
    setFont(PopUpFont(font(), false));
    SetUpPopUpWindow(*this, QSize{2325, 2760});

    m_combo1 = new QComboBox(this);
    for (int month = 1; month <= 12; ++month)
        m_combo1->addItem(MonthGrid::monthName(month));
    // A mouse release inside the open list marks the next activation as a choice made with the
    // mouse.
    m_combo1->view()->viewport()->installEventFilter(this);
    connect(m_combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The list index is 0-based, and months run from 1 to 12.
        m_month.setMonth(index + 1);
        drawMonth();
    });
    connect(m_combo1, &QComboBox::activated, this, &Calender::monthChosen);

    m_eingabe = new YearBox(this);
    // Changing the year keeps the shown month and redraws the grid.
    connect(m_eingabe, &QSpinBox::valueChanged, this, [this](int year) {
        m_month.setYear(year);
        drawMonth();
    });

    // The month list and the year field share the top row, each as wide as its font
    // needs at least; where they need more than the row has, the window grows.
    const int margin = twipsToPixels(105);
    const int gap = twipsToPixels(90);
    // Each control is at least its width in twips and at least as wide as its size hint.
    const int yearWidth = std::max(twipsToPixels(750), m_eingabe->sizeHint().width());
    const int monthWidth = std::max(twipsToPixels(1275), m_combo1->sizeHint().width());
    const int contentWidth = std::max(twipsToPixels(2115), monthWidth + gap + yearWidth);
    setFixedWidth(contentWidth + 2 * margin);
    const QRect topRow(margin, twipsToPixels(105), contentWidth, twipsToPixels(315));
    // QRect::right() is left + width − 1, so the +1 puts the year box flush with the row's right
    // edge. The month list then fills the rest of the row, less the gap.
    m_eingabe->setGeometry(topRow.right() + 1 - yearWidth, topRow.top(), yearWidth, topRow.height());
    m_combo1->setGeometry(topRow.left(), topRow.top(), m_eingabe->x() - gap - topRow.left(),
                          topRow.height());

    m_picture1 = new DayGrid(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(margin, twipsToPixels(840), contentWidth, twipsToPixels(1830));
    connect(m_picture1, &DayGrid::moveRequested, this, &Calender::moveSelection);
    connect(m_picture1, &DayGrid::dayClicked, this, &Calender::chooseCell);

    // Weeks begin on Monday, and the Sunday header in the last column is drawn in red.
    static const char *const headers[MonthGrid::Columns] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int column = 0; column < MonthGrid::Columns; ++column) {
        auto *header = new QLabel(QString::fromLatin1(headers[column]), this);
        header->setAlignment(Qt::AlignCenter);
        // Centred over its column of days, with the room between the columns.
        const QRect days = m_picture1->cellRect(column).translated(m_picture1->pos());
        header->setGeometry(days.left() - gap / 2, twipsToPixels(525), days.width() + gap,
                            twipsToPixels(225));
        if (column == MonthGrid::Columns - 1) {
            QPalette sunday = header->palette();
            sunday.setColor(QPalette::WindowText, Qt::red);
            header->setPalette(sunday);
        }
    }

    auto *line1 = new QFrame(this);
    line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line1->setGeometry(margin, twipsToPixels(765), contentWidth, twipsToPixels(30));

    setTabOrder(m_combo1, m_eingabe);
    setTabOrder(m_eingabe, m_picture1);
    // The day grid starts with the focus so that it takes the arrow keys.
    m_picture1->setFocus();
    drawMonth();
}

void Calender::InitMain(const QString &date)
{
    m_month = MonthGrid::startingAt(date);
    drawMonth();
}

void Calender::drawMonth()
{
    // Blocking the signals keeps the list and the year box from feeding back into setMonth,
    // setYear and another drawMonth.
    const QSignalBlocker monthSignals(m_combo1);
    const QSignalBlocker yearSignals(m_eingabe);
    m_combo1->setCurrentIndex(m_month.month() - 1);
    m_eingabe->setValue(m_month.year());
    m_picture1->showMonth(m_month);
}

void Calender::monthChosen(int)
{
    // Chosen with the mouse, the month is done with; with the keyboard the user may go
    // on through the list.
    if (m_monthListClicked)
        m_picture1->setFocus();
    // The flag is cleared so that a later keyboard choice is not taken for a mouse one.
    m_monthListClicked = false;
}

void Calender::moveSelection(int days)
{
    // The grid is redrawn only when moveSelection reports that the selection moved.
    if (m_month.moveSelection(days))
        drawMonth();
}

void Calender::chooseCell(int cell)
{
    // A click both selects the day and takes it, so one click closes the window.
    m_month.selectCell(cell);
    drawMonth();
    takeDate();
}

void Calender::takeDate()
{
    m_result = m_month.dateText();
    accept();
}

void Calender::keyPressEvent(QKeyEvent *event)
{
    // Enter takes the selected date and Escape hands back nothing. F1 is swallowed, and every
    // other key goes to QDialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeDate();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_F1:
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool Calender::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse release in the list's viewport sets the flag, which monthChosen reads and clears.
    if (event->type() == QEvent::MouseButtonRelease)
        m_monthListClicked = true;
    return QDialog::eventFilter(watched, event);
}

QString ShowKalender(QWidget *field, const QString &Datum)
{
    // Owned by the field, the window goes when the field goes, even while it is open.
    QPointer<Calender> calender = new Calender(field);
    PlacePopUp(calender, field);
    // An empty field opens the calendar on today's date.
    calender->InitMain(Datum.isEmpty() ? TodayText() : Datum);
    calender->exec();
    // The QPointer is null when the field, and with it the calendar, was destroyed during exec.
    if (!calender)
        return QString();
    const QString result = calender->resultText();
    delete calender;
    return result;
}

} // namespace Kestin
