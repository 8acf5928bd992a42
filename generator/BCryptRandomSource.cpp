/*
 * Fills a buffer straight from the system's preferred random generator via BCryptGenRandom,
 * turning any failing status into a RandomSourceFailure.
 */
#include "BCryptRandomSource.h"

#include "RandomSourceFailure.h"

#include <windows.h>
#include <bcrypt.h>

namespace voxtane {

void BCryptRandomSource::Fill(std::span<unsigned char> buffer)
{
    const NTSTATUS status = BCryptGenRandom(nullptr, buffer.data(), static_cast<ULONG>(buffer.size()),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    // A failure is reported as the Seed step, with the NTSTATUS kept as its code.
    if (!BCRYPT_SUCCESS(status))
        throw RandomSourceFailure(RandomSourceStep::Seed, static_cast<std::uint32_t>(status));
}

} // namespace voxtane
