// Places an input field and a gradient label from the installed libraries on a window,
// types into the field and looks at the label's drawing. Exits with 0 when both work.
#include "kestin/control/rotextbox.h"
#include "lumivane/lumiframe.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

// The controls' classes as the libraries name them.
using InputField = Kestin::roTextBox;
using GradientLabel = Lumivane::Lumiframe;

namespace {

int failures = 0;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *label = new GradientLabel(&window);
    auto *field = new InputField(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(field);
    window.resize(240, 160);
    window.show();
    check(QTest::qWaitForWindowActive(&window), "the window becomes active");

    // A whole-number field refuses the letter and keeps the digits.
    field->setFormat(Kestin::rsNumeric);
    field->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12a3"));
    check(field->Text() == QStringLiteral("123"), "the whole-number field holds 123");

    // A new label runs from white at the top to blue at the bottom; its short caption
    // stays at the left.
    label->setCaption(QStringLiteral("Consumer"));
    const QImage surface = label->surfaceImage();
    check(surface.width() > 200 && surface.height() > 2, "the label has drawn itself");
    if (!surface.isNull()) {
        const int right = surface.width() - 1;
        const QColor top = surface.pixelColor(right, 0);
        const QColor bottom = surface.pixelColor(right, surface.height() - 1);
        check(top == Qt::white, "the gradient starts white");
        check(bottom.blue() > 200 && bottom.red() < 40 && bottom.green() < 40, "the gradient ends blue");
    }
    return failures == 0 ? 0 : 1;
}
