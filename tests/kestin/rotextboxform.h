// What the roTextBox tests share: a host form with one roTextBox, a plain field to move
// the focus to, and the events the control raised.
#pragma once

#include "kestin/control/fieldbutton.h"
#include "kestin/control/rotextbox.h"
#include "kestin/control/textbase.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QTest>

struct RoTextBoxForm
{
    QWidget window;
    Kestin::roTextBox *box;
    QLineEdit *other;
    int changes = 0;
    int buttonClicks = 0;
    int doubleClicks = 0;
    int mouseUpsAfterChange = 0; // MouseUp with all four arguments 0
    QList<int> keyDowns;
    QList<int> keyUps;

    RoTextBoxForm()
        : box(new Kestin::roTextBox(&window))
        , other(new QLineEdit(&window))
    {
        using Kestin::roTextBox;
        box->setGeometry(10, 10, 200, 23);
        other->setGeometry(10, 50, 200, 23);
        window.resize(240, 90);
        window.move(20, 20);
        QObject::connect(box, &roTextBox::Change, box, [this] { ++changes; });
        QObject::connect(box, &roTextBox::ButtonClick, box, [this] { ++buttonClicks; });
        QObject::connect(box, &roTextBox::DblClick, box, [this] { ++doubleClicks; });
        QObject::connect(box, &roTextBox::MouseUp, box, [this](short &button, short &shift, float &x, float &y) {
            if (button == 0 && shift == 0 && x == 0 && y == 0)
                ++mouseUpsAfterChange;
        });
        QObject::connect(box, &roTextBox::KeyDown, box, [this](short &keyCode, short &) { keyDowns << keyCode; });
        QObject::connect(box, &roTextBox::KeyUp, box, [this](short &keyCode, short &) { keyUps << keyCode; });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::OtherFocusReason);
    }

    QWidget *editor() const { return box->txBase()->editor(); }
    Kestin::FieldButton *button() const
    {
        return box->findChild<Kestin::FieldButton *>(QStringLiteral("Picture1"));
    }
    void type(const QString &keys) const { QTest::keyClicks(editor(), keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(editor(), key, modifiers);
    }
    // Leaves the field by Tab, as a user does.
    void leave() const
    {
        key(Qt::Key_Tab);
        QVERIFY(other->hasFocus());
    }
    // Where a pop-up of the field opens: right under its text.
    QPoint besideField() const { return box->txBase()->mapToGlobal(QPoint(0, box->txBase()->height())); }
    void resetEvents()
    {
        changes = buttonClicks = doubleClicks = mouseUpsAfterChange = 0;
        keyDowns.clear();
        keyUps.clear();
    }
};
