/*
 * Sends a run and its strength figure through one shared test, so the lines made and the strength
 * shown follow the same rule.
 */
#include "RunRules.h"

#include "EachClassBatch.h"
#include "EachClassStrength.h"
#include "StringGenerator.h"

namespace voxtane {
namespace {

bool EachClassApplies(const GenerationSettings& settings)
{
    // In pattern mode EachClass is ignored, and the plain batch and strength apply.
    return settings.EachClass && settings.Mode == GenerationMode::gmLength;
}

} // namespace

BatchOutcome GenerateRun(const GenerationSettings& settings, LineSink& sink, RandomSource& random)
{
    return EachClassApplies(settings) ? GenerateEachClassBatch(settings, sink, random)
                                      : GenerateBatch(settings, sink, random);
}

StringStrength MeasureRunStrength(const GenerationSettings& settings)
{
    return EachClassApplies(settings) ? MeasureEachClassStrength(settings) : MeasureStrength(settings);
}

} // namespace voxtane
