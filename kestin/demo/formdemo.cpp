// A small host form with one roTextBox per input format, to try the control by hand
// and to look at it. "--buttons" shows the fields' buttons, "--about" the About box.
#include "kestin/control/rotextbox.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    form.setWindowTitle(QStringLiteral("roTextBox"));
    auto *layout = new QFormLayout(&form);

    // Both lists follow the values of rsFormat from 0 to 8, because the loop casts the row number
    // to rsFormat; a reordered list would pair a label or sample text with the wrong format.
    const QStringList names = {
        QStringLiteral("0 - Text"), QStringLiteral("1 - Betrag"),
        QStringLiteral("2 - Datum (tt.mm.jjjj)"), QStringLiteral("3 - Datum kurz (tt.mm)"),
        QStringLiteral("4 - Numerisch"), QStringLiteral("5 - Zeit (hh:mm:ss)"),
        QStringLiteral("6 - Zeit kurz (hh:mm)"), QStringLiteral("7 - Zähler"),
        QStringLiteral("8 - User"),
    };
    const QStringList texts = {
        QStringLiteral("Freier Text"), QStringLiteral("1234,50"), QStringLiteral("01.05.2001"),
        QStringLiteral("24.12"), QStringLiteral("42"), QStringLiteral("08:30:00"),
        QStringLiteral("17:45"), QStringLiteral("12"), QStringLiteral("AB-12345"),
    };
    const bool withButtons = app.arguments().contains(QStringLiteral("--buttons"));
    // The loop runs over names, so texts needs at least as many entries.
    for (int format = 0; format < names.size(); ++format) {
        auto *box = new Kestin::roTextBox(&form);
        box->setFormat(static_cast<Kestin::rsFormat>(format));
        // Only the amount, counter and user formats get settings beyond the format; the format is
        // set before the sample text is.
        if (format == Kestin::rsCurrency)
            box->setMaxLength(12);
        if (format == Kestin::rsCounter)
            box->setMaxLength(6);
        if (format == Kestin::rsUser)
            box->setMask(QStringLiteral("?\?-#####"));
        box->setShowButton(withButtons);
        box->setText(texts[format]);
        layout->addRow(names[format], box);
    }
    // The width is fixed, and the height comes from the layout once all nine rows are in it.
    form.resize(360, form.sizeHint().height());
    form.show();
    if (app.arguments().contains(QStringLiteral("--about")))
        QMetaObject::invokeMethod(form.findChild<Kestin::roTextBox *>(), &Kestin::roTextBox::ShowAboutBox, Qt::QueuedConnection);
    return app.exec();
}
