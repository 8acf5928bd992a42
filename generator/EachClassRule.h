#pragma once

#include "CharClass.h"
#include "GenerationSettings.h"
#include "StringStrength.h"

#include <string_view>

namespace voxtane {

// The rule that a string holds at least one character of every class in use. A class is
// in use when some acceptable slot of the length-mode pool holds one of its characters:
// it is switched on and keeps a character after the exclusions.
class EachClassRule {
public:
    explicit EachClassRule(const CharWeights& weights);
    // Reads the length-mode options and the excluded characters.
    explicit EachClassRule(const GenerationSettings& settings);

    int ClassesInUse() const;
    bool IsMetBy(std::string_view line) const;

private:
    unsigned required_ = 0;  // one bit per class in use
};

} // namespace voxtane
