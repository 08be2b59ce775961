// Copying one piece's bytes from the source, which is read strictly forward.
#pragma once

#include "platform/binaryfile.h"

enum class CopyMethod {
    Fastest,    // inside the kernel where the system offers it, else through the buffer
    BufferLoop, // always through one 32768-byte buffer
};

// Copies count bytes from source's current position to piece's current position.
[[nodiscard]] std::optional<RuntimeError> CopyBytes(qint64 count, BinaryFile &source, BinaryFile &piece,
                                                    CopyMethod method = CopyMethod::Fastest);
