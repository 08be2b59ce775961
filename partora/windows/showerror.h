// Reports an unexpected error to the user and the log: a critical message box titled
// with the product name, owned by parent, and one log line. Errors numbered 0 or below
// are not reported.
#pragma once

#include "platform/runtimeerror.h"

class QWidget;

void ShowError(QWidget *parent, const RuntimeError &error);
