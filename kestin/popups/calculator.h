// The pop-up calculator that the input control opens beside an amount field: a small
// modal window that computes from left to right with the mouse or the keyboard and
// converts the displayed amount between the field's currency and euro. OK hands the
// result back; Escape and the close box hand back nothing.
#pragma once

#include "kestin/rules/calculatorengine.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace Kestin {

class Calculator : public QDialog
{
    Q_OBJECT

public:
    explicit Calculator(QWidget *parent = nullptr);

    // The currency the second conversion button names; "DM" until set.
    void setCurrencyName(const QString &name);
    void setNachkomma(int decimals);
    // The conversion factor × 100000; without a factor above zero the conversion
    // buttons are disabled.
    void setEuroFaktor(qint64 factor);
    // Starts from the field's amount, as if its characters were typed.
    void InitMain(const QString &text);

    // What OK took: the amount with a decimal comma; "" when cancelled.
    QString resultText() const { return m_result; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addKey(const QString &caption, int left, int top, int width);
    void keyClicked(const QString &caption);
    void dispatch(const QString &key);
    void convert(bool toEuro);
    void takeResult();
    void tell(CalculatorEngine::Outcome outcome);
    void showState();

    CalculatorEngine m_engine;
    QFrame *m_picture1;
    QLabel *m_display;
    QPushButton *m_euroButton;
    QPushButton *m_currencyButton;
    QString m_result;
};

// Shows the calculator beside field, started on Wert ("0" when empty), converting
// between euro and the currency Waehrung with the factor EuroFaktor ("1,95583": units
// of the currency per euro) at Nachkomma decimals. Returns what OK took, "" when
// cancelled. The field is not changed.
QString ShowTaschenrechner(QWidget *field, const QString &Wert, const QString &Waehrung,
                           int Nachkomma, const QString &EuroFaktor);

} // namespace Kestin
