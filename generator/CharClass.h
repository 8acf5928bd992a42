#pragma once

#include <string_view>

namespace voxtane {

// The classes of length mode. The further copies of the digits are digits.
enum class CharClass { Digit, UpperCase, LowerCase, Symbol };
inline constexpr int CharClassCount = 4;

// Every character of the length-mode pool that is neither a digit nor an ASCII letter is
// one of the symbols.
constexpr CharClass CharClassOf(char character)
{
    if (character >= '0' && character <= '9')
        return CharClass::Digit;
    if (character >= 'A' && character <= 'Z')
        return CharClass::UpperCase;
    if (character >= 'a' && character <= 'z')
        return CharClass::LowerCase;
    return CharClass::Symbol;
}

// Characters that are easily taken for one another when read off a screen or paper:
// B 8, G 6, I 1 l |, 0 O Q D, S 5, Z 2.
inline constexpr std::string_view LookalikeChars = "B8G6I1l|0OQDS5Z2";

} // namespace voxtane
