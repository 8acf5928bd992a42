#pragma once

#include "CharPool.h"
#include "GenerationSettings.h"

#include <cstddef>
#include <string_view>

namespace voxtane {

inline constexpr std::size_t LengthPoolSlots = 123;
inline constexpr std::size_t PatternPoolSlots = 62;

// The 31 symbols of length mode, in slot order from slot 62. The same text is the
// usual list of excluded characters.
inline constexpr std::string_view SymbolTable = "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|";

// The length-mode pool: digits 0..9, A..Z, a..z, the symbols, then three more copies of
// the digits; a switched-off class leaves its slots blank. Reads only the five options.
CharPool BuildLengthPool(const GenerationSettings& settings);

// The pattern-mode pool for one placeholder: digits 0..9, A..Z, a..z, each class present
// only when the placeholder stands for it.
CharPool BuildPatternPool(char placeholder);

// True for exactly "0", "X", "x", "H" and "h".
bool IsPlaceholder(char byte);

} // namespace voxtane
