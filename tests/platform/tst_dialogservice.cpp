// The standard dialog service's save dialog driven by real keys: the default suffix is
// added to a name typed without one, and replacing an existing file is asked first
// unless the caller said not to ask.
#include "platform/dialogservice.h"
#include "tests/support/modaldialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

class TestDialogService : public QObject
{
    Q_OBJECT

private slots:
    void saveAddsDefaultSuffix();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();

private:
    std::optional<QString> save(bool confirmOverwrite) const;
    static void typeName(QFileDialog *dialog, const QString &name);

    QTemporaryDir m_folder;
};

// The request is built with confirmOverwrite taken from the caller. The result is empty when no
// file was chosen, as in the row where the existing file is kept.
std::optional<QString> TestDialogService::save(bool confirmOverwrite) const
{
    DialogService::SaveFileRequest request;
    request.title = QStringLiteral("Speichern");
    request.initialFolder = m_folder.path();
    request.nameFilters = {QStringLiteral("Floskeldatei (*.set)"), QStringLiteral("Alle Dateien (*)")};
    request.defaultSuffix = QStringLiteral("set");
    request.confirmOverwrite = confirmOverwrite;
    return Dialogs().saveFile(nullptr, request);
}

void TestDialogService::typeName(QFileDialog *dialog, const QString &name)
{
    // "fileNameEdit" is the name of the name field in Qt's widget-based file dialog. Typing a name
    // and pressing Return stands in for the user confirming it.
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameField);
    nameField->setFocus();
    QTest::keyClicks(nameField, name);
    QTest::keyClick(nameField, Qt::Key_Return);
}

void TestDialogService::saveAddsDefaultSuffix()
{
    QVERIFY(m_folder.isValid());
    QString title;
    QStringList filters;
    // whenShown runs the handler once the modal dialog is showing, inside the dialog's own event
    // loop started by save. The name "neu" is typed without a suffix, so the default "set" must be
    // added.
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        typeName(dialog, QStringLiteral("neu"));
    });
    QCOMPARE(save(true), m_folder.filePath(QStringLiteral("neu.set")));
    QCOMPARE(title, QStringLiteral("Speichern"));
    QCOMPARE(filters.first(), QStringLiteral("Floskeldatei (*.set)"));
}

void TestDialogService::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    // Answering Y to the question saves the file, answering N keeps it and nothing is chosen, and
    // with no confirmation asked the existing file is taken at once.
    QTest::newRow("asked, replaced") << true << true << true << true;
    QTest::newRow("asked, kept") << true << false << true << false;
    QTest::newRow("not asked") << false << false << false << true;
}

void TestDialogService::saveAsksBeforeReplacing()
{
    QFETCH(bool, confirmOverwrite);
    QFETCH(bool, replace);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFile existing(m_folder.filePath(QStringLiteral("alt.set")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    bool question = false;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // A question about replacing the file opens while Enter is handled; answer it there.
        QTimer::singleShot(0, dialog, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = true;
                QTest::keyClick(box, replace ? Qt::Key_Y : Qt::Key_N);
            }
        });
        typeName(dialog, QStringLiteral("alt"));
        // After N the save dialog stays open, so Escape cancels it and save returns no value.
        if (dialog->isVisible())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const std::optional<QString> chosen = save(confirmOverwrite);
    QCOMPARE(question, asked);
    QCOMPARE(chosen.has_value(), saved);
    if (saved)
        QCOMPARE(*chosen, existing.fileName());
}

QTEST_MAIN(TestDialogService)
#include "tst_dialogservice.moc"
