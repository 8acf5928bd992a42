/*
 * Draws a uniform value below n by taking one byte per try and drawing again whenever FromByte
 * rejects it.
 */
#include "RandomSource.h"

#include <stdexcept>

namespace voxtane {

std::uint32_t RandomSource::uniform(std::uint32_t n)
{
    if (n < 1 || n > MaxRange)
        throw std::out_of_range("uniform: range must be 1..256");
    for (;;) {
        const unsigned char byte = UnusedBytes().front();
        Use(1);
        const std::uint32_t result = FromByte(byte, n);
        if (result != n)
            return result;
    }
}

} // namespace voxtane
