#pragma once

#include "CharPool.h"
#include "ExclusionTable.h"
#include "GenerationSettings.h"

#include <array>
#include <cstdint>

namespace voxtane {

// How hard one drawn character is to guess. A draw takes a uniform slot and redraws
// blank and excluded ones, so a character's probability is its share of the acceptable
// slots: with the default length-mode settings a digit has 4 of 92.
struct DrawStrength {
    bool CanDraw = false;       // some slot holds an acceptable character
    double ShannonBits = 0;     // the average surprise of a draw
    double MinEntropyBits = 0;  // the surprise of the likeliest character
};

// The same for one whole string of a run. Literal pattern characters add nothing.
struct StringStrength {
    bool CanMake = true;              // false when some position can draw nothing: no bits then
    std::int64_t DrawnCharacters = 0; // drawn positions per string
    double ShannonBits = 0;
    double MinEntropyBits = 0;
};

// How many acceptable slots each character has, by its byte: its weight in a draw.
using CharWeights = std::array<int, 256>;

CharWeights AcceptableWeights(const CharPool& pool, const ExclusionTable& exclusions);

DrawStrength MeasureDraw(const CharPool& pool, const ExclusionTable& exclusions);

// Follows the settings exactly as a run reads them: the length-mode pool Length times,
// or the pattern walked as the generator walks it. Count plays no part; a negative
// Length counts as 0.
StringStrength MeasureStrength(const GenerationSettings& settings);

} // namespace voxtane
