// Reports an unexpected error to the user and the log: a critical message box titled
// with the product name, and one log line. Errors numbered 0 or below are not reported.
#pragma once

#include "platform/runtimeerror.h"

void ShowError(const RuntimeError &error);
