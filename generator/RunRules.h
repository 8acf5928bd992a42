#pragma once

#include "BatchOutcome.h"
#include "GenerationSettings.h"
#include "LineSink.h"
#include "RandomSource.h"
#include "StringStrength.h"

// A run as its settings ask for it, rules included, so that the window and voxtane-gen
// read the rules from the settings alone. The look-alikes are part of the settings'
// Exclusions(), which every draw and strength figure reads; the each-class rule picks the
// batch and the strength below.
namespace voxtane {

// GenerateEachClassBatch when the settings ask for each class in length mode, GenerateBatch
// otherwise (a pattern has no classes to hold).
BatchOutcome GenerateRun(const GenerationSettings& settings, LineSink& sink, RandomSource& random);

// The strength of one string of such a run.
StringStrength MeasureRunStrength(const GenerationSettings& settings);

} // namespace voxtane
