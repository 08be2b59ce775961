// What the pop-up tests share: a host form with one field, and typing a sequence of keys
// and button clicks into a pop-up (acting in it from inside its own modal event loop
// is tests/support/modaldialogs.h).
#pragma once

#include "tests/support/modaldialogs.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A small host form with the field a pop-up opens beside.
struct HostForm
{
    QWidget window;
    QLineEdit *field;

    HostForm()
        : field(new QLineEdit(&window))
    {
        window.resize(220, 60);
        field->setGeometry(10, 10, 160, 22);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Types keys into the focused widget of window, one per blank-separated word: a single
// character is typed; Enter, Back(space), Esc, F1, Up, Down, Left and Right are those
// keys; "Alt+O" is O with Alt (a button's mnemonic); "[caption]" clicks the window's
// button with that caption.
inline void typeKeys(QWidget *window, const QString &keys)
{
    static const QHash<QString, Qt::Key> namedKeys = {
        {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Back"), Qt::Key_Backspace},
        {QStringLiteral("Esc"), Qt::Key_Escape},   {QStringLiteral("F1"), Qt::Key_F1},
        {QStringLiteral("Up"), Qt::Key_Up},        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},    {QStringLiteral("Right"), Qt::Key_Right},
    };
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        if (key.startsWith(u'[') && key.endsWith(u']')) {
            const QString caption = key.mid(1, key.size() - 2);
            QPushButton *button = nullptr;
            for (QPushButton *candidate : window->findChildren<QPushButton *>()) {
                if (candidate->text() == caption)
                    button = candidate;
            }
            QVERIFY2(button, qPrintable(caption));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (key.startsWith(QStringLiteral("Alt+")) && key.size() == 5) {
            QTest::keyClick(focus, key[4].toLatin1(), Qt::AltModifier);
        } else if (namedKeys.contains(key)) {
            QTest::keyClick(focus, namedKeys.value(key));
        } else {
            QCOMPARE(key.size(), 1);
            QTest::keyClick(focus, key[0].toLatin1());
        }
    }
}
