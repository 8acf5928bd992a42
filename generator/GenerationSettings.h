#pragma once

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

    // Length is checked in pattern mode too, where it plays no other part: a run needs
    // both numbers at least 1.
    bool IsRunnable() const { return Length >= 1 && Count >= 1; }
};

} // namespace voxtane
