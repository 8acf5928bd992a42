/*
 * Splits a 32-bit line count into batches that fit the signed count GenerateRun takes.
 */
#include "GenRun.h"

#include "RunRules.h"

#include <algorithm>
#include <limits>

namespace voxtane {

BatchOutcome GenerateLines(GenerationSettings settings, std::uint32_t count, LineSink& sink,
                           RandomSource& random)
{
    // For the largest count, 4294967295, the batches are 2147483647, 2147483647 and 1.
    constexpr std::uint32_t LargestBatch = std::numeric_limits<std::int32_t>::max();
    while (count > 0) {
        const std::uint32_t lines = std::min(count, LargestBatch);
        // settings is a copy, so rewriting Count here leaves the caller's settings as they were.
        settings.Count = static_cast<std::int32_t>(lines);
        const BatchOutcome outcome = GenerateRun(settings, sink, random);
        if (outcome != BatchOutcome::boCompleted)
            return outcome;
        count -= lines;
    }
    return BatchOutcome::boCompleted;
}

} // namespace voxtane
