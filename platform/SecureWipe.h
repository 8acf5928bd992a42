#pragma once

#include <cstddef>

namespace voxtane {

// Overwrites memory that held drawn characters or random bytes with zeros, in a way the
// compiler may not leave out because the memory is not read again.
void SecureWipe(void* data, std::size_t size);

} // namespace voxtane
