// Reports an unexpected error to the user and the log: a critical message box titled
// with the product name, and one log line. Errors numbered 0 or below are not reported.
#pragma once

#include "platform/runtimeerror.h"

class QWidget;

void ShowError(const RuntimeError &error);
// The same with the message box owned by parent.
void ShowError(QWidget *parent, const RuntimeError &error);
