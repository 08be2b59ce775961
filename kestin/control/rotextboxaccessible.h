// What a screen reader learns of roTextBox through Qt's accessibility (AT-SPI on
// Linux): the control is one editable text named by its label (the label whose buddy it
// is, or its accessibleName), whose text is its inner editor's; its button is a push
// button named by what it opens ("Kalender", "Rechner", "Floskeln"), or the counter's
// spin button ("Zähler").
#pragma once

namespace Kestin {

class roTextBox;

// Makes the interfaces above the ones Qt gives these controls (once per process), and
// tells a screen reader that box has the focus whenever its editor takes it, since the
// editor itself is no part of what the reader sees.
void InstallRoTextBoxAccessibility(roTextBox *box);

} // namespace Kestin
