// The small window in which a phrase is typed when it is added to the phrase list or
// changed. "&OK" is only enabled while the entry holds more than blanks, and gives the
// entry without its trailing blanks; "&Abbrechen", Escape and the close box give "".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Kestin {

class InputFloskelBox : public QDialog
{
    Q_OBJECT

public:
    // title is the window's ("Floskel hinzufügen"), heading the line above the entry.
    InputFloskelBox(const QString &title, const QString &heading, QWidget *parent);

    void setEntry(const QString &text);
    // Shows the window modally and gives its result; the entry keeps its text, so
    // asking again lets the user correct it.
    QString ask();
    QString Result() const { return m_result; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_label1;
    QLineEdit *m_eingabe;
    QPushButton *m_ok;
    QString m_result;
};

} // namespace Kestin
