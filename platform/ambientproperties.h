// The ambient properties that a container offers the controls it places: its font, and
// whether the controls run in a program or sit on a form being designed.
#pragma once

class QFont;
class QWidget;

// The container's ambient font: the font of the control's parent widget, or the
// application's font for a control without one.
QFont ambientFont(const QWidget *control);

// Whether the control runs in a program (true) or sits on a form being designed
// (false). A design environment marks the control or one of its containers with
// setAmbientUserMode(widget, false); unmarked controls are in user mode.
bool ambientUserMode(const QWidget *control);
void setAmbientUserMode(QWidget *controlOrContainer, bool userMode);
