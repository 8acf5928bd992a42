/*
 * Zeroes memory with SecureZeroMemory, whose writes the compiler keeps.
 */
#include "SecureWipe.h"

#include <windows.h>

namespace voxtane {

void SecureWipe(void* data, std::size_t size)
{
    SecureZeroMemory(data, size);
}

} // namespace voxtane
