// The About dialog: its window, its laid-out controls, the vertical title bar that
// shows the default caption running upwards, Ok, and Help opening the help page.
#include "lumivane/aboutdialog.h"
#include "lumivane/apistuff.h"
#include "lumivane/lumiframe.h"
#include "platform/twips.h"
#include "tests/support/modaldialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>

using namespace Lumivane;

// Each private slot is a test function that QTEST_MAIN at the bottom runs in declaration order,
// and each slot builds its own dialog, so no widget state carries from one test to the next.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void windowAndLayout();
    void titleBarRunsUpwardsInWhite();
    void okCloses();
    void helpOpensTheTopic();
    void missingHelpFileShowsNothing();
    void showAboutBoxIsModal();
};

void TestAboutDialog::windowAndLayout()
{
    // The title, the frame flags and the fixed size are checked first, then every named child's
    // geometry, texts and pictures.
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About..."));
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The test requires that none of the close, minimize, maximize or system-menu hints is set, so
    // only the dialog's own buttons are left to end it.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowSystemMenuHint)));
    // Sizes and places are given in twips and converted with twipsToPixels, so the test holds on
    // any screen density. Equal minimum and maximum make the size fixed.
    QCOMPARE(dialog.minimumSize(), twipsToPixels(QSize(4725, 3570)));
    QCOMPARE(dialog.maximumSize(), dialog.minimumSize());

    // Each entry is an object name with its rectangle in twips as left, top, width and height. For
    // example, cmdOk ends at 1380 + 1125 = 2505, which leaves 105 twips before cmdHelp starts at
    // 2610.
    const QList<std::pair<const char *, QRect>> places = {
        {"Lumiframe1", {60, 30, 255, 3555}}, {"Image2", {510, 0, 3720, 1320}},   {"Image1", {480, 1410, 315, 315}},
        {"Label1_3", {915, 1395, 3105, 480}}, {"Label1_0", {195, 1890, 4455, 255}}, {"Label1_2", {150, 2160, 4455, 255}},
        {"Label2", {375, 2400, 4110, 480}},   {"cmdOk", {1380, 3000, 1125, 435}},    {"cmdHelp", {2610, 3000, 1125, 435}},
    };
    for (const auto &[name, twips] : places) {
        const QWidget *control = dialog.findChild<QWidget *>(QLatin1String(name));
        // Fails with the missing name before the next line dereferences a null pointer.
        QVERIFY2(control, name);
        QCOMPARE(control->geometry(), twipsToPixels(twips));
    }
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label1_3"))->text(),
             QStringLiteral("A custom ActiveX Control for Gradient and Rotated Text at any angle."));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("If you have any question or suggestion, please mail us: Just click on the Label."));
    // Both picture controls are QLabels, and each must carry a loaded pixmap.
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("Image2"))->pixmap().isNull());
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdOk"))->text(), QStringLiteral("Ok"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->text(), QStringLiteral("Help"));

    // Every text fits its place in the dialog's font.
    for (const char *name : {"Label1_3", "Label1_0", "Label1_2", "Label2"}) {
        const QLabel *label = dialog.findChild<QLabel *>(QLatin1String(name));
        // heightForWidth gives the height that the wrapped text needs at the label's present
        // width. If that height exceeds the real one, the last lines would be clipped.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
}

void TestAboutDialog::titleBarRunsUpwardsInWhite()
{
    AboutDialog dialog;
    // The bar's surface is read only after the window is exposed, so the pixel checks run on a
    // drawn image.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto *bar = dialog.findChild<Lumiframe *>(QStringLiteral("Lumiframe1"));
    QCOMPARE(bar->caption(), QStringLiteral(" Marrowby Orvenna"));
    // Colours use the 0xBBGGRR layout that SplitColor splits, so 0xC00000 is a blue of 0xC0 with
    // no red or green.
    QCOMPARE(bar->endColor(), 0xC00000);
    QCOMPARE(bar->vAlignment(), Lumiframe::Bottom_Veltrane_VAlign);
    QCOMPARE(bar->escapement(), 90.0f);
    QCOMPARE(bar->foreColor(), 0xFFFFFF);
    QCOMPARE(bar->font().family(), QStringLiteral("Arial"));
    QCOMPARE(bar->font().pointSizeF(), 15.75);
    QVERIFY(!bar->font().bold());
    QVERIFY(bar->url().isEmpty());

    // White letters on the dark lower half; the caption starts at the bottom edge.
    const QImage &image = bar->surfaceImage();
    int whiteBelow = 0, whiteAboveCaption = 0;
    // The upward caption occupies the bottom horizontalAdvance pixels, plus a 20-pixel allowance.
    // For example, a 400-pixel-high surface with a 150-pixel caption gives captionTop = 230, so
    // rows 200 to 229 must hold no light pixels.
    const int captionTop = image.height() - QFontMetrics(bar->font()).horizontalAdvance(bar->caption()) - 20;
    for (int y = image.height() / 2; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            whiteBelow += image.pixel(x, y) == qRgb(255, 255, 255);
    }
    // Any pixel whose red channel is above 200 counts here, not only pure white, so anti-aliased
    // edges of stray letters are caught too.
    for (int y = image.height() / 2; y < captionTop; ++y) {
        for (int x = 0; x < image.width(); ++x)
            whiteAboveCaption += qRed(image.pixel(x, y)) > 200;
    }
    QVERIFY(whiteBelow > 40);
    QCOMPARE(whiteAboveCaption, 0);
}

void TestAboutDialog::okCloses()
{
    AboutDialog dialog;
    dialog.show();
    // QDialog::result keeps the last code after hiding, so it can be read once the click has
    // closed the dialog.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestAboutDialog::helpOpensTheTopic()
{
    // The help file must exist on disk before anything is clicked. On failure the message shows
    // the path that was looked for.
    QVERIFY2(QFileInfo::exists(AboutDialog::helpFile()), qPrintable(AboutDialog::helpFile()));
    QCOMPARE(QFileInfo(AboutDialog::helpFile()).fileName(), QStringLiteral("Lumivax.qch"));
    AboutDialog dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdHelp")), Qt::LeftButton);
    // qobject_cast yields null both when no such window is found and when it is not a
    // QTextBrowser, and either case fails the next check.
    auto *help = qobject_cast<QTextBrowser *>(visibleTopLevel("Lumivane::HelpTopicWindow"));
    QVERIFY(help);
    QCOMPARE(help->source().fileName(), QStringLiteral("Lumiframe.html"));
    QCOMPARE(help->windowTitle(), QStringLiteral("Lumiframe"));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Lumivax.Lumiframe")));
    QVERIFY(!help->parentWidget()); // no owner: it stays when the dialog closes
    help->close();
}

void TestAboutDialog::missingHelpFileShowsNothing()
{
    const int before = QApplication::topLevelWidgets().size();
    // One call passes a missing file and the other a missing topic in a real file. topLevelWidgets
    // also counts hidden widgets, so an equal count means that neither call created any top-level
    // widget at all.
    ShowHelpTopic(QStringLiteral("/nonexistent/Lumivax.qch"), QStringLiteral("Lumiframe.html"));
    ShowHelpTopic(AboutDialog::helpFile(), QStringLiteral("NoSuchTopic.html"));
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestAboutDialog::showAboutBoxIsModal()
{
    QWidget form;
    // The Lumiframe only needs a shown parent form, because ShowAboutBox is called on it directly.
    Lumiframe label(&form);
    form.show();
    bool seen = false;
    // The support helper is given the dialog class, the button to press and a callback. The
    // callback records modality and the title while the dialog is still open, because they can no
    // longer be checked once ShowAboutBox returns.
    answerNextDialog("Lumivane::AboutDialog", "cmdOk", [&](QWidget *dialog) {
        seen = dialog->isModal() && dialog->windowTitle() == QStringLiteral("About...");
    });
    label.ShowAboutBox(); // returns when Ok has been clicked
    QVERIFY(seen);
    // Once Ok has been pressed, no About dialog may be left visible.
    QVERIFY(!visibleTopLevel("Lumivane::AboutDialog"));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
