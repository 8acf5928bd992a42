#pragma once

#include "CharClass.h"
#include "GenerationSettings.h"

#include <string>
#include <string_view>

// The rule a generated line obeys, written out once more from the settings alone, so that
// a target checks the generator's lines against it rather than against the generator.

namespace fuzzcheck {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsSymbol(char c) { return std::string_view("-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|").find(c) != std::string_view::npos; }
inline bool IsLeadByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The single-byte characters an excluded-characters text names, read by code page 932
// characters from its first byte.
inline bool Excluded(std::string_view excluded, char c)
{
    for (std::size_t i = 0; i < excluded.size(); ++i) {
        if (IsLeadByte(excluded[i])) {
            ++i;
            continue;
        }
        if (excluded[i] == c)
            return true;
    }
    return false;
}

// Never drawn: the excluded characters, and the look-alikes when the settings leave them out.
inline bool NeverDrawn(const voxtane::GenerationSettings& s, char c)
{
    return Excluded(s.ExcludedChars, c) || (s.NoLookalike && voxtane::LookalikeChars.find(c) != std::string_view::npos);
}

inline bool Drawable(const voxtane::GenerationSettings& s, char c)
{
    const bool inPool = ((s.UseDigits || s.MoreDigits) && IsDigit(c)) || (s.UseUpperCase && IsUpper(c))
                        || (s.UseLowerCase && IsLower(c)) || (s.UseSymbols && IsSymbol(c));
    return inPool && !NeverDrawn(s, c);
}

inline bool PlaceholderDraws(char placeholder, char c)
{
    switch (placeholder) {
    case '0': return IsDigit(c);
    case 'X': return IsUpper(c);
    case 'x': return IsLower(c);
    case 'H': return IsDigit(c) || IsUpper(c);
    case 'h': return IsDigit(c) || IsLower(c);
    default: return false;
    }
}

// A code page 932 line against the settings: length mode, Length drawable characters
// (each class in use present under EachClass); pattern mode, the pattern with each
// placeholder byte replaced by a character of its classes that is never left out.
inline bool LineObeys(std::string_view line, const voxtane::GenerationSettings& s)
{
    if (s.Mode == voxtane::GenerationMode::gmLength) {
        if (line.size() != static_cast<std::size_t>(s.Length))
            return false;
        bool digit = false, upper = false, lower = false, symbol = false;
        for (const char c : line) {
            if (!Drawable(s, c))
                return false;
            digit |= IsDigit(c);
            upper |= IsUpper(c);
            lower |= IsLower(c);
            symbol |= IsSymbol(c);
        }
        if (!s.EachClass)
            return true;
        const auto inUse = [&](bool (*isClass)(char)) {
            for (int c = 0x21; c < 0x7F; ++c) {
                if (isClass(static_cast<char>(c)) && Drawable(s, static_cast<char>(c)))
                    return true;
            }
            return false;
        };
        return (digit || !inUse(IsDigit)) && (upper || !inUse(IsUpper)) && (lower || !inUse(IsLower))
               && (symbol || !inUse(IsSymbol));
    }
    const std::string_view pattern = s.Pattern;
    if (line.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (IsLeadByte(pattern[i])) {
            if (line.substr(i, 2) != pattern.substr(i, 2))
                return false;
            ++i;
            continue;
        }
        const char p = pattern[i];
        if (p == '0' || p == 'X' || p == 'x' || p == 'H' || p == 'h') {
            if (!PlaceholderDraws(p, line[i]) || NeverDrawn(s, line[i]))
                return false;
        } else if (line[i] != p) {
            return false;
        }
    }
    return true;
}

} // namespace fuzzcheck
