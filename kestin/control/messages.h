// The messages the input control shows where the user must act: an invalid date or
// time, and a mask without a placeholder.
#pragma once

class QWidget;

namespace Kestin {

void showInvalidDateMessage(QWidget *parent);
void showInvalidTimeMessage(QWidget *parent);
void showInvalidMaskMessage(QWidget *parent);

} // namespace Kestin
