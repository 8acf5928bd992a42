/*
 * Zeroes memory with explicit_bzero, a write the compiler keeps.
 */
#include "SecureWipe.h"

#include <string.h>

namespace voxtane {

void SecureWipe(void* data, std::size_t size)
{
    explicit_bzero(data, size);
}

} // namespace voxtane
