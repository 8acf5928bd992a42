/*
 * Tests that MeasureStrength and MeasureDraw turn generation settings into Shannon and min-entropy
 * bits, a can-make flag and a count of drawn characters. In the first case, each row is built by
 * PatternSettings or LengthRun and measured. Its figures are compared with hand-worked values
 * within a relative tolerance. A second case checks the figures as they read at three decimals. A
 * third sweeps each option value from NoOptions to AllOptions against three exclusion sets,
 * checking the bounds between the two entropies and when a draw fails.
 */
#include "CharPoolBuilders.h"
#include "PoolTestSupport.h"
#include "StringStrength.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// Shannon bits per character of the default length pool with symbols excluded. Each of the 10
// digits fills 4 of the 92 slots, so a digit carries log2(92/4) = log2 23 bits and comes up 40/92
// of the time. Each of the other 52 characters fills one slot and carries log2 92 bits. The sum is
// about 5.654.
constexpr double DefaultPerCharacterShannon =
    40.0 / 92 * 4.523561956057013 /* log2 23 */ + 52.0 / 92 * 6.523561956057013 /* log2 92 */;

// Length is set to 8, but the pattern rows expect DrawnCharacters to count placeholders instead.
// For example, "ABC-9" expects 0.
GenerationSettings PatternSettings(const std::string& pattern, const std::string& excluded)
{
    GenerationSettings settings;
    settings.Mode = GenerationMode::gmPattern;
    settings.Pattern = pattern;
    settings.ExcludedChars = excluded;
    settings.Length = 8;
    settings.Count = 1;
    return settings;
}

// LengthSettings picks the character classes from the option bits; the exclusions and the length
// then override its values.
GenerationSettings LengthRun(int options, const std::string& excluded, int length)
{
    GenerationSettings settings = LengthSettings(options);
    settings.ExcludedChars = excluded;
    settings.Length = length;
    settings.Count = 1;
    return settings;
}

// A figure as the window shows it, to three decimals.
std::string ThreeDecimals(double value)
{
    char text[64];
    // "%.3f" rounds to the nearest thousandth rather than cutting off, matching how the figure is
    // displayed.
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

// Expected figures are worked out by hand from the weights each row names.
TEST_CASE("Strength figures follow the weights of the characters")
{
    // drawn, shannon and minEntropy are figures for the whole string, not per character.
    struct Row {
        std::string_view name;
        GenerationSettings settings;
        bool canMake;
        std::int64_t drawn;
        double shannon;
        double minEntropy;
    };
    // Excluding the symbol table is what the default length run and the default pattern expect.
    const std::string symbols(SymbolTable);
    const double log2of10 = std::log2(10.0), log2of26 = std::log2(26.0), log2of36 = std::log2(36.0);
    // Min-entropy follows the likeliest character. With nothing excluded, a digit holds 4 of 123
    // slots, giving log2(123/4). With MoreDigits alone, every digit has equal weight, so both
    // figures are log2 10 per character. In "\x83\x58" "0", the second byte 0x58 is an 'X' inside
    // a two-byte character and must not count, so only "0" is drawn. With ABC excluded, "H" keeps
    // 33 of its 36 characters. A row that cannot make a string still reports its drawn count with
    // 0 bits.
    const Row rows[] = {
        {"default length run: a digit has 4 of 92 slots", LengthRun(AllOptions, symbols, 8), true, 8,
         8 * DefaultPerCharacterShannon, 8 * std::log2(92.0 / 4)},
        {"nothing excluded: 123 slots, digits 40 of them", LengthRun(AllOptions, "", 1), true, 1,
         40.0 / 123 * std::log2(123.0 / 4) + 83.0 / 123 * std::log2(123.0), std::log2(123.0 / 4)},
        {"three digit copies alone are still ten equal digits", LengthRun(MoreDigits, "", 5), true, 5,
         5 * log2of10, 5 * log2of10},
        {"exclusions shrink the class", LengthRun(Digits, "13579", 2), true, 2, 2 * std::log2(5.0),
         2 * std::log2(5.0)},
        {"one acceptable character: certain, 0 bits", LengthRun(Digits, "012345678", 40), true, 40, 0.0, 0.0},
        {"length 0 draws nothing", LengthRun(AllOptions, "", 0), true, 0, 0.0, 0.0},
        {"no class switched on: nothing acceptable", LengthRun(NoOptions, "", 8), false, 8, 0.0, 0.0},
        {"every digit excluded: nothing acceptable", LengthRun(Digits | MoreDigits, "0123456789", 3), false, 3,
         0.0, 0.0},
        {"the largest length is multiplied, not looped", LengthRun(Digits, "", 2147483647), true, 2147483647,
         2147483647 * log2of10, 2147483647 * log2of10},

        {"default pattern: 46.12 bits", PatternSettings("XX-xx-00-HH-hh", symbols), true, 10,
         4 * log2of26 + 2 * log2of10 + 4 * log2of36, 4 * log2of26 + 2 * log2of10 + 4 * log2of36},
        {"pattern without placeholders: 0 bits", PatternSettings("ABC-9", ""), true, 0, 0.0, 0.0},
        {"second byte of a two-byte character is no placeholder", PatternSettings("\x83\x58" "0", ""), true, 1,
         log2of10, log2of10},
        {"exclusions apply to placeholders", PatternSettings("H", "ABC"), true, 1, std::log2(33.0),
         std::log2(33.0)},
        {"one placeholder that can draw nothing spoils the string", PatternSettings("X0", "0123456789"), false,
         2, 0.0, 0.0},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const StringStrength strength = MeasureStrength(row.settings);
        CHECK(strength.CanMake == row.canMake);
        CHECK(strength.DrawnCharacters == row.drawn);
        // The tolerance scales with the expected value but never falls below 1e-9, so 0-bit rows
        // compare absolutely and the 2147483647-character row relatively.
        CHECK(std::abs(strength.ShannonBits - row.shannon) < 1e-9 * std::max(1.0, row.shannon));
        CHECK(std::abs(strength.MinEntropyBits - row.minEntropy) < 1e-9 * std::max(1.0, row.minEntropy));
    }
}

// The figures a user reads: per character in length mode, per string in pattern mode.
TEST_CASE("The published figures")
{
    const std::string symbols(SymbolTable);
    const StringStrength length = MeasureStrength(LengthRun(AllOptions, symbols, 8));
    // Dividing the whole-string bits by the length 8 gives the per-character reading. Min-entropy
    // is log2 23, about 4.524.
    CHECK(ThreeDecimals(length.ShannonBits / 8) == "5.654");
    CHECK(ThreeDecimals(length.MinEntropyBits / 8) == "4.524");
    // Pattern mode is read per string: 4·log2 26 + 2·log2 10 + 4·log2 36.
    const StringStrength pattern = MeasureStrength(PatternSettings("XX-xx-00-HH-hh", symbols));
    // 46.1253: the sum of per-placeholder figures rounded to two places reads 46.12.
    CHECK(ThreeDecimals(pattern.ShannonBits) == "46.125");
}

// Shannon entropy never exceeds the log of the number of characters, min-entropy never
// exceeds Shannon entropy, and a draw fails only when no class keeps a character.
TEST_CASE("The bounds hold for every option set")
{
    for (int options = NoOptions; options <= AllOptions; ++options) {
        for (const std::string excluded : {"", "0123456789", "aeiou"}) {
            INFO("options ", options, ", excluded \"", excluded, "\"");
            // Each option value is tried as a bit set of classes; MeasureDraw weighs the built
            // pool against the exclusion table.
            const DrawStrength draw = MeasureDraw(BuildLengthPool(LengthSettings(options)), ExclusionTable(excluded));
            CHECK(draw.MinEntropyBits <= draw.ShannonBits + 1e-12);
            // The bound counts distinct characters, not slots, since extra digit copies change
            // weights but not the number of characters.
            CHECK(draw.ShannonBits <= std::log2(93.0) + 1e-12);  // 10 + 26 + 26 + 31 characters
            // Only the all-digit exclusion can empty a class. Then digit classes are dropped from
            // the options, and the draw must fail exactly when no letter or symbol class remains.
            const int classesLeft = excluded.starts_with('0') ? options & (UpperCase | LowerCase | Symbols) : options;
            CHECK(draw.CanDraw == (classesLeft != 0));
        }
    }
}
