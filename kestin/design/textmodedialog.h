// The property page TextMode in a small dialog of its own, with OK, Cancel and Apply, as
// a form designer shows a control's property page. Apply is offered while the page has
// changes; OK applies them and closes.
#pragma once

#include <QDialog>

class QPushButton;

namespace Kestin {

class PropertyWriter;
class TextModePage;

class TextModeDialog : public QDialog
{
    Q_OBJECT

public:
    // Edits controls (the first one shown), writing through writer, which must outlive
    // the dialog.
    TextModeDialog(const QList<QObject *> &controls, PropertyWriter &writer, QWidget *parent = nullptr);

    void accept() override;

private:
    void apply();

    TextModePage *m_page;
    PropertyWriter &m_writer;
    QPushButton *m_applyButton;
};

} // namespace Kestin
