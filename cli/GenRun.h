#pragma once

#include "BatchOutcome.h"
#include "GenerationSettings.h"
#include "LineSink.h"
#include "RandomSource.h"

#include <cstdint>

namespace voxtane {

// Makes count lines, any 32-bit count, as successive batches (a batch takes at most the
// 32-bit signed maximum), each by the settings' rules (GenerateRun). Stops at the first
// batch that does not complete.
BatchOutcome GenerateLines(GenerationSettings settings, std::uint32_t count, LineSink& sink,
                           RandomSource& random);

} // namespace voxtane
