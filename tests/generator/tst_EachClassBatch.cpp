#include "CollectingLineSink.h"
#include "EachClassBatch.h"
#include "EachClassRule.h"
#include "EachClassTestSupport.h"
#include "ScriptedRandomSource.h"
#include "SeededRandomSource.h"
#include "StringGenerator.h"

#include <doctest/doctest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace voxtane;

namespace {

constexpr std::uint64_t Seed = 0x656163682d636c;  // fixed, so a failure can be replayed

GenerationSettings Run(int options, const std::string& excluded, int length, int count)
{
    GenerationSettings settings = LengthSettings(options);
    settings.ExcludedChars = excluded;
    settings.Length = length;
    settings.Count = count;
    return settings;
}

Script Repeated(const Script& draws, int times)
{
    Script all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), draws.begin(), draws.end());
    return all;
}

// The χ² value above which a sample of the given degrees of freedom is rejected with a
// chance near 3e-5 (Wilson and Hilferty's cube-root approximation, z = 4).
double ChiSquareLimit(int freedom)
{
    const double spread = 2.0 / (9 * freedom);
    return freedom * std::pow(1 - spread + 4 * std::sqrt(spread), 3);
}

} // namespace

TEST_CASE("The classes in use are those switched on that keep a character")
{
    struct Row {
        std::string_view name;
        GenerationSettings settings;
        int classes;
    };
    const Row rows[] = {
        {"the usual settings: symbols excluded", Run(AllOptions, SymbolBytes, 8, 1), 3},
        {"nothing excluded", Run(AllOptions, "", 8, 1), 4},
        {"the further digit copies alone keep the digits in use", Run(AllOptions & ~Digits, "", 8, 1), 4},
        {"digits switched off", Run(AllOptions & ~(Digits | MoreDigits), "", 8, 1), 3},
        {"every digit excluded", Run(AllOptions, "0123456789", 8, 1), 3},
        {"one digit left is enough", Run(AllOptions, "012345678", 8, 1), 4},
        {"an excluded class that is switched off", Run(UpperCase, SymbolBytes, 8, 1), 1},
        {"nothing switched on", Run(NoOptions, "", 8, 1), 0},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(EachClassRule(row.settings).ClassesInUse() == row.classes);
    }
}

TEST_CASE("Lines hold every class in use")
{
    struct Row {
        std::string_view name;
        GenerationSettings settings;
        std::string required;  // the classes every line must hold, as D, U, L, S
    };
    const Row rows[] = {
        {"the usual settings at length 3", Run(AllOptions, SymbolBytes, 3, 2000), "DUL"},
        {"nothing excluded at length 4", Run(AllOptions, "", 4, 2000), "DULS"},
        {"further digit copies are digits", Run(MoreDigits | UpperCase | LowerCase, "", 3, 2000), "DUL"},
        {"a class with one character left",
         Run(Digits | UpperCase | LowerCase, "ABCDEFGHIJKLMNOPQRSTUVWXY", 3, 2000), "DUL"},
        {"a class fully excluded is not required", Run(Digits | UpperCase | LowerCase, "0123456789", 2, 2000),
         "UL"},
        {"the window's longest lines", Run(AllOptions, "", 99, 500), "DULS"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const GenerationSettings& settings = row.settings;
        SeededRandomSource random(Seed);
        CollectingLineSink sink;
        REQUIRE(GenerateEachClassBatch(settings, sink, random) == BatchOutcome::boCompleted);
        REQUIRE(sink.lines.size() == std::size_t(settings.Count));
        const int options = (settings.UseDigits ? Digits : 0) | (settings.UseUpperCase ? UpperCase : 0)
                            | (settings.UseLowerCase ? LowerCase : 0) | (settings.UseSymbols ? Symbols : 0)
                            | (settings.MoreDigits ? MoreDigits : 0);
        for (const std::string& line : sink.lines) {
            INFO(line);
            REQUIRE(line.size() == std::size_t(settings.Length));
            std::string held(4, '.');
            for (char c : line) {
                REQUIRE(WeightOf(c, options) > 0);
                REQUIRE(settings.ExcludedChars.find(c) == std::string::npos);
                held[ClassIndex(c)] = "DULS"[ClassIndex(c)];
            }
            for (char c : row.required) {
                INFO("lacks ", c);
                REQUIRE(held.find(c) != std::string::npos);
            }
        }
    }
}

// Digits and upper-case letters, nothing excluded: slot 0 holds "0", slot 10 "A". A line
// is drawn at most RetryLimit + 1 times; the script ends where the batch must stop, so
// one draw more would fail the test.
TEST_CASE("A line is drawn again a bounded number of times")
{
    struct Row {
        std::string_view name;
        Script script;
        int count;
        std::vector<std::string> lines;
        BatchOutcome outcome;
    };
    const Row rows[] = {
        {"the last allowed draw of a line meets the rule",
         Joined({{10, 0}, Repeated({0, 0}, RetryLimit), {0, 10}}), 2, {"A0", "0A"}, BatchOutcome::boCompleted},
        {"every draw of the second line misses", Joined({{10, 0}, Repeated({0, 0}, RetryLimit + 1)}), 3, {"A0"},
         BatchOutcome::boRuleUnmet},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        ScriptedRandomSource random(SlotBytes(123, row.script));
        CollectingLineSink sink;
        CHECK(GenerateEachClassBatch(Run(Digits | UpperCase, "", 2, row.count), sink, random) == row.outcome);
        CHECK(random.UsedCount() == row.script.size());
        CHECK(sink.lines == row.lines);
    }
}

// A character that cannot be drawn at all is the usual give-up, not the rule's.
TEST_CASE("A character with nothing drawable gives up")
{
    SeededRandomSource random(Seed);
    CollectingLineSink sink;
    CHECK(GenerateEachClassBatch(Run(Digits | UpperCase, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 2, 5), sink,
                                 random)
          == BatchOutcome::boGaveUp);
    CHECK(sink.lines.empty());
}

// Length 4 over "0" and "1" (4 slots each) and "A" (1 slot): 64 of the 81 strings hold a
// digit and an A, and each comes up with its usual chance divided by their sum. A
// generator that placed one character of each class and filled in the rest would make
// strings with two A in 20% of lines instead of 15.6%.
TEST_CASE("Lines follow the restricted distribution")
{
    constexpr int Lines = 20000;
    GenerationSettings settings = KeepOnly(Digits | MoreDigits | UpperCase, "01A", 4);
    settings.Count = Lines;
    SeededRandomSource random(Seed);
    CollectingLineSink sink;
    REQUIRE(GenerateEachClassBatch(settings, sink, random) == BatchOutcome::boCompleted);

    std::map<std::string, int> seen;
    for (const std::string& line : sink.lines)
        ++seen[line];
    std::map<std::string, double> chance;  // usual chance of each string meeting the rule
    double keptShare = 0;
    for (int code = 0; code < 81; ++code) {
        std::string line;
        double p = 1;
        for (int rest = code, position = 0; position < 4; ++position, rest /= 3) {
            line += "01A"[rest % 3];
            p *= rest % 3 == 2 ? 1.0 / 9 : 4.0 / 9;
        }
        if (line.find('A') != std::string::npos && line.find_first_of("01") != std::string::npos) {
            chance[line] = p;
            keptShare += p;
        }
    }
    REQUIRE(chance.size() == 64);
    double chiSquare = 0;
    for (const auto& [line, p] : chance) {
        const double expected = Lines * p / keptShare;
        const double observed = seen.count(line) ? seen[line] : 0;
        chiSquare += (observed - expected) * (observed - expected) / expected;
    }
    for (const auto& [line, times] : seen) {
        INFO(line);
        CHECK(chance.count(line) == 1);
    }
    CHECK(chiSquare < ChiSquareLimit(63));
}
