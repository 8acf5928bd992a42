#pragma once

#include "CharClass.h"
#include "GenerationMode.h"

#include <cstdint>
#include <string>

namespace voxtane {

// The inputs of one run. Texts are code page 932 byte strings.
struct GenerationSettings {
    GenerationMode Mode = GenerationMode::gmLength;
    bool UseDigits = false;
    bool UseUpperCase = false;
    bool UseLowerCase = false;
    bool UseSymbols = false;
    bool MoreDigits = false;    // three further copies of the digits, whatever UseDigits says
    std::string ExcludedChars;  // never drawn, in either mode
    std::int32_t Length = 0;    // characters per line, length mode only
    std::int32_t Count = 0;     // lines per run, both modes
    std::string Pattern;        // template of each line, pattern mode only
    bool NoLookalike = false;   // the look-alikes (LookalikeChars) are never drawn either
    bool EachClass = false;     // each line holds every class in use; length mode only

    // What is never drawn: the excluded characters, and the look-alikes when they are
    // left out too.
    std::string Exclusions() const
    {
        return NoLookalike ? ExcludedChars + std::string(LookalikeChars) : ExcludedChars;
    }

    // Length is checked in pattern mode too, where it plays no other part: a run needs
    // both numbers at least 1.
    bool IsRunnable() const { return Length >= 1 && Count >= 1; }
};

} // namespace voxtane
