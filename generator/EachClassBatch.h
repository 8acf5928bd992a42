#pragma once

#include "BatchOutcome.h"
#include "GenerationSettings.h"
#include "LineSink.h"
#include "RandomSource.h"

namespace voxtane {

// Makes settings.Count length-mode lines that each hold every class in use. Lines are
// drawn as GenerateBatch draws them; one that misses a class is dropped and drawn again
// whole, so the lines follow the usual distribution restricted to those that meet the
// rule and no position is forced. One line may be drawn RetryLimit + 1 times: when all
// of them miss, the batch stops with boRuleUnmet. A character that cannot be drawn at
// all gives boGaveUp as in GenerateBatch. Lines delivered before either stay delivered.
// The settings must be runnable and in length mode.
BatchOutcome GenerateEachClassBatch(const GenerationSettings& settings, LineSink& sink,
                                    RandomSource& random);

} // namespace voxtane
