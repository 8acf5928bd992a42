/*
 * Folds the acceptable weights into one bit per class in use, then tests a line by clearing the
 * bit of each character's class.
 */
#include "EachClassRule.h"

#include "CharPoolBuilders.h"

#include <bit>

namespace voxtane {

namespace {

unsigned ClassBit(char character)
{
    return 1u << static_cast<int>(CharClassOf(character));
}

} // namespace

EachClassRule::EachClassRule(const CharWeights& weights)
{
    for (int code = 0; code < 256; ++code) {
        if (weights[code] > 0)
            required_ |= ClassBit(static_cast<char>(code));
    }
}

EachClassRule::EachClassRule(const GenerationSettings& settings)
    : EachClassRule(AcceptableWeights(BuildLengthPool(settings), ExclusionTable(settings.Exclusions())))
{
}

int EachClassRule::ClassesInUse() const
{
    return std::popcount(required_);
}

bool EachClassRule::IsMetBy(std::string_view line) const
{
    unsigned missing = required_;
    for (char character : line) {
        missing &= ~ClassBit(character);
        // Stops as soon as every class has been seen; with no class in use, every line, even an
        // empty one, meets the rule.
        if (missing == 0)
            return true;
    }
    return missing == 0;
}

} // namespace voxtane
