#pragma once

#include "PoolTestSupport.h"

#include <cctype>
#include <string>

// Length-mode settings whose exclusions leave exactly `kept` of the switched-on classes.
inline voxtane::GenerationSettings KeepOnly(int options, const std::string& kept, int length)
{
    voxtane::GenerationSettings settings = LengthSettings(options);
    for (int code = 0x21; code < 0x7F; ++code) {
        if (kept.find(char(code)) == std::string::npos)
            settings.ExcludedChars += char(code);
    }
    settings.Length = length;
    settings.Count = 1;
    return settings;
}

// A kept character's weight as the options make it: a digit has 1 slot from Digits and 3
// from MoreDigits, a letter or symbol 1 when its class is on.
inline int WeightOf(char character, int options)
{
    const auto byte = static_cast<unsigned char>(character);
    if (std::isdigit(byte))
        return (options & Digits ? 1 : 0) + (options & MoreDigits ? 3 : 0);
    if (std::isupper(byte))
        return options & UpperCase ? 1 : 0;
    if (std::islower(byte))
        return options & LowerCase ? 1 : 0;
    return options & Symbols ? 1 : 0;
}

// The class of a character, 0 to 3, by the C library's reading of ASCII.
inline int ClassIndex(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return std::isdigit(byte) ? 0 : std::isupper(byte) ? 1 : std::islower(byte) ? 2 : 3;
}
