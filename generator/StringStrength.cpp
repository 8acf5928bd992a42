/*
 * Rates how hard a generated string is to guess, using the same pools and exclusions the generator
 * draws through. AcceptableWeights counts each byte's acceptable slots. MeasureDraw turns those
 * counts into the bits of one draw. MeasureStrength adds one draw per drawn position.
 */
#include "StringStrength.h"

#include "CharPoolBuilders.h"
#include "PatternWalk.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace voxtane {

CharWeights AcceptableWeights(const CharPool& pool, const ExclusionTable& exclusions)
{
    CharWeights weights{};
    for (std::size_t slot = 0; slot < pool.SlotCount(); ++slot) {
        const char character = pool.Slot(slot);
        // A draw rejects blank slots and excluded characters, so they carry no weight; a character
        // that fills two slots weighs 2.
        if (character != BlankSlot && !exclusions.Excludes(character))
            ++weights[static_cast<unsigned char>(character)];
    }
    return weights;
}

DrawStrength MeasureDraw(const CharPool& pool, const ExclusionTable& exclusions)
{
    const CharWeights weights = AcceptableWeights(pool, exclusions);
    int acceptableSlots = 0;
    for (int weight : weights)
        acceptableSlots += weight;
    if (acceptableSlots == 0)
        return {};

    DrawStrength strength{.CanDraw = true};
    const double total = acceptableSlots;
    for (int weight : weights) {
        if (weight > 0)
            strength.ShannonBits += weight / total * std::log2(total / weight);
    }
    // The largest weight is at least 1 here; for weights 2 and 1 the min-entropy is log2(3/2) ≈
    // 0.58 bits.
    strength.MinEntropyBits = std::log2(total / *std::max_element(weights.begin(), weights.end()));
    return strength;
}

namespace {

// Adds `times` positions of one draw; a draw that cannot succeed ends the string's chances.
void AddPositions(StringStrength& strength, const DrawStrength& draw, std::int64_t times)
{
    // A zero count leaves CanMake alone, so a Length of 0 over an empty pool still counts as
    // makeable.
    if (times == 0)
        return;
    strength.DrawnCharacters += times;
    strength.CanMake = strength.CanMake && draw.CanDraw;
    strength.ShannonBits += draw.ShannonBits * static_cast<double>(times);
    strength.MinEntropyBits += draw.MinEntropyBits * static_cast<double>(times);
}

} // namespace

StringStrength MeasureStrength(const GenerationSettings& settings)
{
    const ExclusionTable exclusions(settings.Exclusions());
    StringStrength strength;
    if (settings.Mode == GenerationMode::gmLength) {
        AddPositions(strength, MeasureDraw(BuildLengthPool(settings), exclusions),
                     std::max<std::int64_t>(settings.Length, 0));
    } else {
        WalkPattern(
            settings.Pattern, [](std::string_view) { return true; },
            [&](char placeholder) {
                AddPositions(strength, MeasureDraw(BuildPatternPool(placeholder), exclusions), 1);
                return true;
            });
    }
    if (!strength.CanMake) {
        strength.ShannonBits = 0;
        strength.MinEntropyBits = 0;
    }
    return strength;
}

} // namespace voxtane
