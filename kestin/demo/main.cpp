// The sample form a developer runs to see and try roTextBox: one field per input format,
// each with its button, a mask field, an amount field, a phrase field with a sample
// phrase file, and a Lumiframe heading. The form was placed in Qt Designer with the
// Kestin and Lumivane plugins (sampleform.ui) and is built by uic, as an application's
// forms would be.
#include "ui_sampleform.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    Ui::SampleForm ui;
    ui.setupUi(&form);
    // The sample phrase file lies beside the program, where no form can name it in advance.
    ui.txtText->setFloskelFile(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("floskeln.set")));
    form.show();
    return app.exec();
}
