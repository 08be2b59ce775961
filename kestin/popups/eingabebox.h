// The amount box: a small window that asks for the amount to add to a field or to
// subtract from it ("Betrag:"). It takes only the characters of its kind of number,
// enables "&OK" only for an entry worth something, and gives the entry formatted as
// its kind writes it; "&Abbrechen", Escape and the close box give "".
//
// A caller creates the box, calls InitMain, places it beside its field, shows it
// modally with exec() and reads Result(). AddBetragWithBox does all of that and the
// sum in one call.
#pragma once

#include "kestin/popups/popupwindow.h"
#include "kestin/rules/betragsum.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace Kestin {

class EingabeBox : public QDialog
{
    Q_OBJECT

public:
    explicit EingabeBox(QWidget *parent = nullptr);

    // The caption ("Addieren", "Subtrahieren"), the kind of number asked for, and the
    // entry's maximum length (the field's; 0 for none).
    void InitMain(const QString &caption, const BetragKind &kind, int maxLength);
    QString Result() const { return m_result; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void formatEntry();

    QLineEdit *m_eingabe;
    QPushButton *m_ok;
    BetragKind m_kind = BetragKind::WholeNumber();
    QString m_result;
    bool m_pointerOverridden = false;
};

// The field's text after asking in the amount box (placed by place) for an amount and
// adding it to the field's value, or subtracting it with subtract; nothing when the box
// was cancelled or the sum is refused, in which case a message over field says why.
std::optional<QString> AddBetragWithBox(QWidget *field, const QString &fieldText, const BetragKind &kind,
                                        int maxLength, bool subtract, const PlacePopUpFunction &place);

} // namespace Kestin
