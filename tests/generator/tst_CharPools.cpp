/*
 * Table-driven doctest cases check which settings can run, how the length-mode and pattern-mode
 * pools place characters in their slots, and which bytes are pattern placeholders. Pools are
 * compared as a text of their slots, with a blank slot written as a space.
 */
#include "CharPoolBuilders.h"
#include "GenerationSettings.h"
#include "PoolTestSupport.h"

#include <doctest/doctest.h>

#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// Each class's characters in slot order; every expected layout is joined from these texts and runs
// of blanks.
const std::string DigitText = "0123456789";
const std::string UpperText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string LowerText = "abcdefghijklmnopqrstuvwxyz";

std::string Blank(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

} // namespace

TEST_CASE("Settings are runnable with a length and a count of at least one")
{
    struct Row {
        std::string_view name;
        GenerationMode mode;
        int length;
        int count;
        bool runnable;
    };
    // Both modes are tried, so the rule that length and count must be at least one does not depend
    // on the mode.
    const Row rows[] = {
        {"length 1 and count 1", GenerationMode::gmLength, 1, 1, true},
        {"largest length and count", GenerationMode::gmLength, 99, 9999, true},
        {"length 0", GenerationMode::gmLength, 0, 5, false},
        {"length 0 in pattern mode", GenerationMode::gmPattern, 0, 5, false},
        {"count 0", GenerationMode::gmLength, 8, 0, false},
        {"negative count in pattern mode", GenerationMode::gmPattern, 8, -3, false},
        {"negative length", GenerationMode::gmLength, -1, 10, false},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        GenerationSettings settings;
        settings.Mode = row.mode;
        settings.Length = row.length;
        settings.Count = row.count;
        CHECK(settings.IsRunnable() == row.runnable);
    }
}

TEST_CASE("The length-mode pool lays out 123 slots by the options")
{
    struct Row {
        std::string_view name;
        int options;
        std::string layout;
    };
    // The length pool has digits in slots 0 to 9, upper case in 10 to 35, lower case in 36 to 61,
    // symbols in 62 to 92 and three digit copies in 93 to 122. A class that is switched off leaves
    // its slots blank rather than closing up: upper case with more digits gives 10 blanks, 26
    // letters, 57 blanks (26 lower-case and 31 symbol slots), then 30 digits.
    const std::string moreDigits = DigitText + DigitText + DigitText;
    const Row rows[] = {
        {"all options off: every slot blank", NoOptions, Blank(123)},
        {"all options on", AllOptions, DigitText + UpperText + LowerText + SymbolBytes + moreDigits},
        {"digits only", Digits, DigitText + Blank(113)},
        {"upper case only", UpperCase, Blank(10) + UpperText + Blank(87)},
        {"lower case only", LowerCase, Blank(36) + LowerText + Blank(61)},
        {"symbols only", Symbols, Blank(62) + SymbolBytes + Blank(30)},
        {"more digits only: digits in slots 93 to 122", MoreDigits, Blank(93) + moreDigits},
        {"more digits without digits: three copies remain", UpperCase | MoreDigits,
         Blank(10) + UpperText + Blank(57) + moreDigits},
        {"all but symbols", Digits | UpperCase | LowerCase | MoreDigits,
         DigitText + UpperText + LowerText + Blank(31) + moreDigits},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        // Guards the rows themselves, so a miscounted blank run fails here rather than looking
        // like a pool fault.
        REQUIRE(row.layout.size() == 123);
        CHECK(SlotsOf(BuildLengthPool(LengthSettings(row.options))) == row.layout);
    }
}

TEST_CASE("A pattern placeholder's pool lays out 62 slots")
{
    struct Row {
        std::string_view name;
        char placeholder;
        std::string layout;
    };
    // A pattern pool holds the length pool's first 62 slots. Slots outside the placeholder's
    // classes are left blank.
    const Row rows[] = {
        {"0: digits", '0', DigitText + Blank(52)},
        {"X: upper case", 'X', Blank(10) + UpperText + Blank(26)},
        {"x: lower case", 'x', Blank(36) + LowerText},
        {"H: digits and upper case", 'H', DigitText + UpperText + Blank(26)},
        {"h: digits and lower case", 'h', DigitText + Blank(26) + LowerText},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(SlotsOf(BuildPatternPool(row.placeholder)) == row.layout);
    }
}

TEST_CASE("Placeholders are exactly five bytes")
{
    const std::string placeholders = "0XxHh";
    // All 256 values are checked, including those above 127, which are negative as char.
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        INFO("byte ", code);
        CHECK(IsPlaceholder(byte) == (placeholders.find(byte) != std::string::npos));
    }
}
