// Answers the next modal dialog of a class from inside its own event loop, as a person
// would: waits until it shows, notes it, and clicks its button.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The visible top-level widget of className (as its meta-object names it, namespace
// included), or null.
inline QWidget *visibleTopLevel(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), className) == 0)
            return widget;
    }
    return nullptr;
}

// Once the next visible top-level widget of className shows, calls look(dialog) and
// clicks its button named buttonName.
inline void answerNextDialog(const char *className, const char *buttonName,
                             std::function<void(QWidget *)> look = {})
{
    QTimer::singleShot(0, qApp, [=] {
        QWidget *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] { return (dialog = visibleTopLevel(className)) != nullptr; });
        if (!shown)
            return; // the caller's own checks report the missing dialog
        if (look)
            look(dialog);
        if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(buttonName)))
            QTest::mouseClick(button, Qt::LeftButton);
    });
}
