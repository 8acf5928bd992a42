#include "BCryptRandomSource.h"

#include <windows.h>
#include <bcrypt.h>

#include <cstdio>
#include <stdexcept>

namespace voxtane {

void BCryptRandomSource::Fill(std::span<unsigned char> buffer)
{
    const NTSTATUS status = BCryptGenRandom(nullptr, buffer.data(), static_cast<ULONG>(buffer.size()),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status)) {
        char message[64];
        std::snprintf(message, sizeof message, "BCryptGenRandom failed with status 0x%08lX",
                      static_cast<unsigned long>(status));
        throw std::runtime_error(message);
    }
}

} // namespace voxtane
