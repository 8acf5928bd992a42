#include "RandomSourceReason.h"

#include "WriteError.h"

namespace voxtane {

std::string RandomSourceReason(const RandomSourceFailure& failure, const Catalogue& messages)
{
    // Only the seed can fail on Windows: BCryptGenRandom's NTSTATUS.
    return "BCryptGenRandom: " + NtStatusText(static_cast<unsigned long>(failure.SystemCode()), messages);
}

} // namespace voxtane
