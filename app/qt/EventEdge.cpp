/*
 * Prints a failed event step's place and reason on standard error.
 */
#include "EventEdge.h"

#include <cstdio>

namespace voxtane {

void ReportEventFailure(const char* where, const char* why) noexcept
{
    std::fprintf(stderr, "voxtane: %s: %s\n", where, why);
}

} // namespace voxtane
