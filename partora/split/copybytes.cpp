#include "partora/split/copybytes.h"

#include <array>

namespace {

constexpr qint64 BlockSize = 32768;

} // namespace

std::optional<RuntimeError> CopyBytes(qint64 count, BinaryFile &source, BinaryFile &piece, CopyMethod method)
{
    qint64 position = 0;
    if (method == CopyMethod::Fastest) {
        if (auto error = piece.copyInKernel(source, count, &position))
            return error;
    }
    // What the kernel did not copy goes through the buffer, block by block.
    std::array<char, BlockSize> buffer;
    for (; position < count; position += BlockSize) {
        const qint64 block = std::min(BlockSize, count - position);
        if (auto error = source.readExactly(buffer.data(), block))
            return error;
        if (auto error = piece.write(buffer.data(), block))
            return error;
    }
    return std::nullopt;
}
