#pragma once

#include "GenerationSettings.h"
#include "StringStrength.h"

#include <cstdint>

namespace voxtane {

// The strength of one string under the each-class rule: the usual draw of `length`
// characters with these weights, kept only when it holds every class in use. Exact, by
// inclusion and exclusion over the classes in use. CanMake is false when no class is in
// use or the length is below the number of classes in use; a negative length counts as 0.
StringStrength EachClassStrength(const CharWeights& weights, std::int64_t length);

// The same for a length-mode run: its pool, exclusions and Length.
StringStrength MeasureEachClassStrength(const GenerationSettings& settings);

} // namespace voxtane
