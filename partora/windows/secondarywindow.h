// What the splitter's secondary windows share. Each is owned by the window that opens
// it and modal to it, opens with its top-left corner on the owner's corner (which the
// owner hands over in twips), keeps a fixed size, has no working close box — its own
// button closes it, and closing deletes it — and sets its captions from the string
// table again whenever the language changes.
#pragma once

#include "partora/windows/captions.h"

#include <QPoint>
#include <QWidget>

class SecondaryWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Frame {
        Tool,   // small caption, not in the task bar
        Dialog, // ordinary caption with the program's icon
    };

protected:
    SecondaryWindow(QWidget *owner, const QPoint &ownerCornerTwips, Frame frame);

    // Sets the captions in their order; a text the string table lacks is reported, and
    // the captions after it stay as they were.
    void setCaptions(std::initializer_list<Caption> captions);
    // Sets the captions of the current language; called on every language change.
    virtual void retranslate() {}

    void changeEvent(QEvent *event) override;
};
