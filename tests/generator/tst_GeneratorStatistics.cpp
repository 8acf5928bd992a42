/*
 * Checks statistically that GenerateBatch, driven by a SeededRandomSource with a fixed seed, gives
 * each character the share its settings imply, in length mode and in pattern mode. Each case is
 * templated over DRAW_PATH_CASES and returns early for any path that TakeDrawPath turns down.
 * Lines gather in a CollectingLineSink. CountBytes then tallies them, FrequencyMismatch compares
 * the tally with a string that repeats each character by its weight, and DigitShare gives the
 * digits' fraction for a bound of five standard deviations.
 */
#include "CollectingLineSink.h"
#include "DrawPathCases.h"
#include "FrequencyCheck.h"
#include "PoolTestSupport.h"
#include "SeededRandomSource.h"
#include "StringGenerator.h"

#include <doctest/doctest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

constexpr std::uint64_t Seed = 0x566f7874616e65;  // fixed, so a failure can be replayed

const std::string DigitText = "0123456789";
const std::string UpperText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string LowerText = "abcdefghijklmnopqrstuvwxyz";

// Tallies every byte of every line, indexed through unsigned char so that bytes above 0x7F land in
// 128..255 and not at a negative index.
ByteCounts CountBytes(const std::vector<std::string>& lines)
{
    // Value-initialised, so every count starts at zero.
    ByteCounts counts{};
    for (const std::string& line : lines) {
        for (char c : line)
            ++counts[static_cast<unsigned char>(c)];
    }
    return counts;
}

// Digits' share of all counted bytes: codes '0' to '9' go into both sums, every other code into
// the total only.
double DigitShare(const ByteCounts& counts)
{
    long digits = 0;
    long total = 0;
    for (int code = 0; code < 256; ++code) {
        total += counts[code];
        if (code >= '0' && code <= '9')
            digits += counts[code];
    }
    return double(digits) / total;
}

} // namespace

TEST_CASE_TEMPLATE("Length mode draws each character by its weight", Path, DRAW_PATH_CASES)
{
    if (!TakeDrawPath(Path::path))
        return;
    struct Row {
        std::string_view name;
        int options;
        std::string excludedChars;
        std::string weighted;  // each character as many times as it has drawable slots
        double digitShare;
    };
    // Each share is the weighted string's digit count over its length: 4 copies of 10 digits plus
    // 52 letters give 40/92, and the symbols raise the total to 123; with MoreDigits off the
    // digits count once (10/36), while MoreDigits alone adds three copies (30/56).
    const Row rows[] = {
        {"usual settings: digit 4, letter 1, symbols excluded, 40/92 digits", AllOptions, SymbolBytes,
         DigitText + DigitText + DigitText + DigitText + UpperText + LowerText, 40.0 / 92},
        {"all options, nothing excluded: 40/123 digits, symbols weigh 1", AllOptions, "",
         DigitText + DigitText + DigitText + DigitText + UpperText + LowerText + SymbolBytes, 40.0 / 123},
        {"digits without more digits weigh 1", Digits | UpperCase, "", DigitText + UpperText, 10.0 / 36},
        {"more digits without digits weigh 3", MoreDigits | LowerCase, "",
         DigitText + DigitText + DigitText + LowerText, 30.0 / 56},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        GenerationSettings settings = LengthSettings(row.options);
        settings.ExcludedChars = row.excludedChars;
        settings.Length = 99;
        settings.Count = 2000;
        // A fresh source from the same seed for each row, so a row's result does not depend on the
        // rows before it.
        SeededRandomSource random(Seed);
        CollectingLineSink sink;

        REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boCompleted);
        REQUIRE(sink.lines.size() == 2000);
        for (const std::string& line : sink.lines)
            REQUIRE(line.size() == 99);
        const ByteCounts counts = CountBytes(sink.lines);
        CHECK(FrequencyMismatch(counts, row.weighted) == "");
        // 99 characters times 2000 lines gives 198000 draws per row.
        const double samples = 99.0 * 2000;
        // Binomial standard deviation of the share: for 40/92 ≈ 0.435 it is sqrt(0.435 × 0.565 /
        // 198000) ≈ 0.0011, so the bound below allows about 0.0056.
        const double shareSigma = std::sqrt(row.digitShare * (1 - row.digitShare) / samples);
        INFO("digit share ", DigitShare(counts));
        CHECK(std::abs(DigitShare(counts) - row.digitShare) <= 5 * shareSigma);
    }
}

TEST_CASE_TEMPLATE("The usual settings give ten lines of eight letters and digits", Path, DRAW_PATH_CASES)
{
    if (!TakeDrawPath(Path::path))
        return;
    GenerationSettings settings = LengthSettings(AllOptions);
    settings.ExcludedChars = SymbolBytes;
    settings.Length = 8;
    settings.Count = 10;
    SeededRandomSource random(Seed);
    CollectingLineSink sink;

    REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boCompleted);
    REQUIRE(sink.lines.size() == 10);
    for (const std::string& line : sink.lines) {
        INFO(line);
        REQUIRE(line.size() == 8);
        for (char c : line)
            CHECK(std::isalnum(static_cast<unsigned char>(c)));
    }
}

TEST_CASE_TEMPLATE("Pattern mode draws every character of a placeholder equally often", Path, DRAW_PATH_CASES)
{
    if (!TakeDrawPath(Path::path))
        return;
    struct Row {
        std::string_view name;
        char placeholder;
        std::string weighted;
    };
    const Row rows[] = {
        {"0: ten digits", '0', DigitText},
        {"X: upper case", 'X', UpperText},
        {"x: lower case", 'x', LowerText},
        {"H: 36 digits and upper case, 1/36 each", 'H', DigitText + UpperText},
        {"h: 36 digits and lower case, 1/36 each", 'h', DigitText + LowerText},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        GenerationSettings settings;
        settings.Mode = GenerationMode::gmPattern;
        // Twenty copies of the one placeholder per line, so the 5000 lines give 100000 draws from
        // that placeholder's set.
        settings.Pattern = std::string(20, row.placeholder);
        settings.Length = 1;
        settings.Count = 5000;
        SeededRandomSource random(Seed);
        CollectingLineSink sink;

        REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boCompleted);
        CHECK(FrequencyMismatch(CountBytes(sink.lines), row.weighted) == "");
    }
}
