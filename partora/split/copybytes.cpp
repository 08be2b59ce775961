#include "partora/split/copybytes.h"

#include <array>

namespace {

constexpr qint64 BlockSize = 32768;

// Copies count bytes through the buffer, block by block.
std::optional<RuntimeError> copyThroughBuffer(qint64 count, BinaryFile &source, BinaryFile &piece)
{
    std::array<char, BlockSize> buffer;
    for (qint64 position = 0; position < count; position += BlockSize) {
        const qint64 block = std::min(BlockSize, count - position);
        if (auto error = source.readExactly(buffer.data(), block))
            return error;
        if (auto error = piece.write(buffer.data(), block))
            return error;
    }
    return std::nullopt;
}

} // namespace

std::optional<RuntimeError> CopyBytes(qint64 count, BinaryFile &source, BinaryFile &piece, CopyMethod method,
                                      const std::function<void(qint64 copied)> &progress)
{
    bool inKernel = method == CopyMethod::Fastest;
    for (qint64 position = 0; position < count;) {
        const qint64 step = std::min(CopyStepSize, count - position);
        qint64 copied = 0;
        if (inKernel) {
            if (auto error = piece.copyInKernel(source, step, &copied))
                return error;
            // Where the kernel stopped short it will not go on for these files.
            inKernel = copied == step;
        }
        // What the kernel did not copy goes through the buffer.
        if (auto error = copyThroughBuffer(step - copied, source, piece))
            return error;
        position += step;
        if (progress && position < count)
            progress(position);
    }
    return std::nullopt;
}
