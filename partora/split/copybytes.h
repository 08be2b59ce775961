// Copying one piece's bytes from the source, which is read strictly forward.
#pragma once

#include "platform/binaryfile.h"

#include <functional>

enum class CopyMethod {
    Fastest,    // inside the kernel where the system offers it, else through the buffer
    BufferLoop, // always through one 32768-byte buffer
};

// The bytes copied in one step: between two steps the caller hears how far the copy
// got, so that a piece of any size, written to however slow a disk, never keeps it
// waiting for more than one step.
inline constexpr qint64 CopyStepSize = qint64(16) * 1024 * 1024;

// Copies count bytes from source's current position to piece's current position, in
// steps of CopyStepSize bytes; after every step but the last, progress (when given)
// hears how many bytes of the piece are copied.
[[nodiscard]] std::optional<RuntimeError> CopyBytes(qint64 count, BinaryFile &source, BinaryFile &piece,
                                                    CopyMethod method = CopyMethod::Fastest,
                                                    const std::function<void(qint64 copied)> &progress = {});
