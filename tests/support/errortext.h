// An optional error as a test failure message, for QVERIFY2, which evaluates its
// message whether or not the check fails.
#pragma once

#include "platform/runtimeerror.h"

#include <QByteArray>

#include <optional>

// The error's description; empty when there is no error.
inline QByteArray errorText(const std::optional<RuntimeError> &error)
{
    return error ? error->description.toLocal8Bit() : QByteArray();
}
