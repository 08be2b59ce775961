// TextMode, the property page of roTextBox: edits the format and its companions —
// maximum length, decimals, mask, currency and euro factor, default text, phrase file
// and six switches — for one or several selected controls. It shows the first control
// and applies to all of them. A change anywhere marks the page modified, which lets the
// host offer Apply. Laid out in twips like the control's other windows.
#pragma once

#include "kestin/rules/textmodesettings.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace Kestin {

class TextModePage : public QWidget
{
    Q_OBJECT

public:
    explicit TextModePage(QWidget *parent = nullptr);

    // The selected controls; the page shows the first one's values.
    void setControls(const QList<QObject *> &controls);

    // Writes every field to every selected control through writer, and clears the mark.
    void apply(PropertyWriter &writer);

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

signals:
    void modifiedChanged(bool modified);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the fields hold now.
    TextModeSettings settings() const;
    QLabel *addLabel(const QString &caption, int left, int top, QWidget *buddy);
    QLineEdit *addField(int index, const QRect &twips, int maxLength);
    QScrollBar *addSpinButton(int index, int left, int top, int upperLimit);
    QCheckBox *addCheckBox(const char *name, const QString &caption, int left, int top);
    void formatChosen(int format);
    void numberFieldChanged(QLineEdit *field, QScrollBar *spinButton);
    void spinButtonMoved(QLineEdit *field, int value);
    bool filterTypedCharacter(QLineEdit *field, QKeyEvent *event);
    void fieldLeft(QLineEdit *field);
    void choosePhraseFile();

    QComboBox *m_formatList;
    QLineEdit *m_length;
    QScrollBar *m_lengthSpin;
    QLineEdit *m_decimals;
    QScrollBar *m_decimalsSpin;
    QLineEdit *m_mask;
    QLineEdit *m_currency;
    QLineEdit *m_euroFactor;
    QCheckBox *m_popUpCalculator;
    QCheckBox *m_autoSelect;
    QCheckBox *m_popUpCalender;
    QCheckBox *m_upperCase;
    QCheckBox *m_popUpFloskel;
    QCheckBox *m_showButton;
    QLineEdit *m_phraseFile;
    QPushButton *m_choosePhraseFile;
    QLineEdit *m_defaultText;

    int m_lengthUpperLimit = 255;
    QList<QObject *> m_controls;
    bool m_modified = false;
};

} // namespace Kestin
