#include "CharPoolBuilders.h"
#include "EachClassStrength.h"
#include "EachClassTestSupport.h"
#include "StringStrength.h"

#include <doctest/doctest.h>

#include <array>
#include <cstdio>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

using namespace voxtane;

namespace {

// The figures of the restricted distribution, worked out without the closed form.
struct Reference {
    bool CanMake = false;
    long double Shannon = 0;
    long double MinEntropy = 0;
};

struct Alphabet {
    std::vector<char> Characters;
    std::vector<long double> Probabilities;
    std::vector<long double> Log2Probabilities;
    unsigned Required = 0;  // a bit for each class that has a character
};

Alphabet AlphabetOf(const std::string& kept, int options)
{
    Alphabet alphabet;
    int total = 0;
    for (char c : kept)
        total += WeightOf(c, options);
    for (char c : kept) {
        if (WeightOf(c, options) == 0)
            continue;
        alphabet.Characters.push_back(c);
        alphabet.Probabilities.push_back(static_cast<long double>(WeightOf(c, options)) / total);
        alphabet.Log2Probabilities.push_back(std::log2(alphabet.Probabilities.back()));
        alphabet.Required |= 1u << ClassIndex(c);
    }
    return alphabet;
}

// From the kept strings' probabilities P(s) and their sum P(A): each has P(s) / P(A).
Reference FromKept(long double keptShare, long double sumPLog2P, long double likeliest)
{
    if (keptShare == 0)
        return {};
    return {true, std::log2(keptShare) - sumPLog2P / keptShare, std::log2(keptShare / likeliest)};
}

// Visits every string of the length, one by one.
Reference Enumerate(const Alphabet& alphabet, int length)
{
    const std::size_t size = alphabet.Characters.size();
    std::vector<std::size_t> string(static_cast<std::size_t>(length), 0);
    long double keptShare = 0, sumPLog2P = 0, likeliest = 0;
    for (;;) {
        long double p = 1;
        unsigned held = 0;
        for (std::size_t index : string) {
            p *= alphabet.Probabilities[index];
            held |= 1u << ClassIndex(alphabet.Characters[index]);
        }
        if (held == alphabet.Required) {
            keptShare += p;
            sumPLog2P += p * std::log2(p);
            likeliest = std::max(likeliest, p);
        }
        std::size_t position = 0;
        while (position < string.size() && ++string[position] == size)
            string[position++] = 0;
        if (position == string.size())
            break;
    }
    return FromKept(keptShare, sumPLog2P, likeliest);
}

// Walks the positions with the set of classes seen so far as the state: exact for lengths
// far beyond enumeration, and free of the alternating sums the closed form uses.
Reference WalkClassSets(const Alphabet& alphabet, int length)
{
    struct Mass {
        long double Share = 0;      // sum of P(s) over the prefixes in this state
        long double SumPLog2P = 0;  // sum of P(s) log2 P(s) over them
        long double Likeliest = -std::numeric_limits<long double>::infinity();  // max log2 P(s)
    };
    std::array<Mass, 16> states{};
    states[0] = {1, 0, 0};
    for (int position = 0; position < length; ++position) {
        std::array<Mass, 16> next{};
        for (unsigned seen = 0; seen < 16; ++seen) {
            const Mass& from = states[seen];
            if (from.Share == 0)
                continue;
            for (std::size_t i = 0; i < alphabet.Characters.size(); ++i) {
                const long double p = alphabet.Probabilities[i];
                const long double log2p = alphabet.Log2Probabilities[i];
                Mass& to = next[seen | 1u << ClassIndex(alphabet.Characters[i])];
                to.Share += from.Share * p;
                to.SumPLog2P += (from.SumPLog2P + from.Share * log2p) * p;
                to.Likeliest = std::max(to.Likeliest, from.Likeliest + log2p);
            }
        }
        states = next;
    }
    const Mass& kept = states[alphabet.Required];
    return FromKept(kept.Share, kept.SumPLog2P, std::exp2(kept.Likeliest));
}

bool Near(double actual, long double expected)
{
    return std::abs(actual - static_cast<double>(expected)) <= 1e-10 * std::max(1.0L, std::abs(expected));
}

std::string Figures(const StringStrength& actual, const Reference& expected)
{
    char text[200];
    std::snprintf(text, sizeof text, "got %.17g/%.17g bits, expected %.17g/%.17g (can make %d, expected %d)",
                  actual.ShannonBits, actual.MinEntropyBits, double(expected.Shannon),
                  double(expected.MinEntropy), int(actual.CanMake), int(expected.CanMake));
    return text;
}

void CompareWithReference(const GenerationSettings& settings, const Reference& expected)
{
    const StringStrength strength = MeasureEachClassStrength(settings);
    INFO("length ", settings.Length, ": ", Figures(strength, expected));
    REQUIRE(strength.CanMake == expected.CanMake);
    REQUIRE(strength.DrawnCharacters == settings.Length);
    if (!expected.CanMake)
        return;
    CHECK(Near(strength.ShannonBits, expected.Shannon));
    CHECK(Near(strength.MinEntropyBits, expected.MinEntropy));
}

const std::string AllCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" + SymbolBytes;

struct KeptRow {
    std::string_view name;
    int options;
    std::string kept;
    int length;
};

} // namespace

// Every length from 1 up to the row's largest, so the lengths below the number of classes
// (nothing can be made) and the one equal to it are always among them.
TEST_CASE("The figures match an enumeration of every string")
{
    // length: the longest
    const KeptRow rows[] = {
        {"2 classes of 1", Digits | UpperCase, "0A", 6},
        {"2 classes, digits weigh 4", Digits | MoreDigits | LowerCase, "01a", 6},
        {"2 classes, further digit copies alone weigh 3", MoreDigits | UpperCase, "01ABCDE", 6},
        {"3 classes of 1, 2 and 5", Digits | UpperCase | LowerCase, "0ABabcde", 6},
        {"3 classes, 5 digits weigh 4", AllOptions, "01234XYz", 6},
        {"4 classes of 1", AllOptions & ~MoreDigits, "0Aa-", 6},
        {"4 classes of 1, the digit weighs 4", AllOptions, "7Qq|", 6},
        {"4 classes of 2, 1, 3 and 2, digits weigh 4", AllOptions, "01Qxyz#$", 6},
        {"4 classes of 5", AllOptions & ~MoreDigits, "01234ABCDEabcde-_@*+", 4},
        {"4 classes of 5, digits weigh 4", AllOptions, "56789VWXYZvwxyz()=~^", 4},
        {"1 class: the rule changes nothing", LowerCase, "abc", 6},
        {"a kept character of a class switched off is not in use", Digits | LowerCase, "0aB", 6},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const Alphabet alphabet = AlphabetOf(row.kept, row.options);
        for (int length = 1; length <= row.length; ++length)
            CompareWithReference(KeepOnly(row.options, row.kept, length), Enumerate(alphabet, length));
    }
}

// The program's own classes at the lengths a user asks for, against the walk over the
// sets of classes: the window's largest length, and P(A) near its smallest.
TEST_CASE("The figures match a walk over the sets of classes seen")
{
    const std::string noSymbols = AllCharacters.substr(0, 62);
    const KeptRow rows[] = {
        {"the usual settings, length 3", AllOptions, noSymbols, 3},
        {"the usual settings, length 12", AllOptions, noSymbols, 12},
        {"the usual settings, length 99", AllOptions, noSymbols, 99},
        {"nothing excluded, length 4", AllOptions, AllCharacters, 4},
        {"nothing excluded, length 1000", AllOptions, AllCharacters, 1000},
        {"one character in three classes, 40 digit slots: P(A) 3e-4", AllOptions, "0123456789Aa-", 4},
        {"the same at length 99", AllOptions, "0123456789Aa-", 99},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CompareWithReference(KeepOnly(row.options, row.kept, row.length),
                             WalkClassSets(AlphabetOf(row.kept, row.options), row.length));
    }
}

// So long a string misses a class with a chance far below the precision of the figure:
// the rule leaves the usual Shannon entropy. The likeliest string it keeps trades three
// of the likeliest string's digits (4 slots) for a letter of each case and a symbol
// (1 slot), so its min-entropy is 3 * 2 bits above the usual.
TEST_CASE("The longest string keeps the usual Shannon entropy")
{
    GenerationSettings settings = KeepOnly(AllOptions, AllCharacters, 1'000'000);
    const StringStrength restricted = MeasureEachClassStrength(settings);
    const StringStrength usual = MeasureStrength(settings);
    REQUIRE(restricted.CanMake);
    INFO("Shannon difference ", restricted.ShannonBits - usual.ShannonBits);
    INFO("min-entropy difference ", restricted.MinEntropyBits - usual.MinEntropyBits);
    CHECK(std::abs(restricted.ShannonBits - usual.ShannonBits) <= 1e-12 * usual.ShannonBits);
    CHECK(std::abs(restricted.MinEntropyBits - usual.MinEntropyBits - 6) <= 1e-12 * usual.MinEntropyBits);
}

TEST_CASE("Nothing can be made without a string that holds every class")
{
    struct Row {
        std::string_view name;
        GenerationSettings settings;
    };
    const Row rows[] = {
        {"no class switched on", KeepOnly(NoOptions, AllCharacters, 8)},
        {"every character excluded", KeepOnly(AllOptions, "", 8)},
        {"length 3, four classes", KeepOnly(AllOptions, AllCharacters, 3)},
        {"length 0", KeepOnly(AllOptions, AllCharacters, 0)},
        {"negative length", KeepOnly(Digits, AllCharacters, -5)},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const StringStrength strength = MeasureEachClassStrength(row.settings);
        CHECK_FALSE(strength.CanMake);
        CHECK(strength.ShannonBits == 0.0);
        CHECK(strength.MinEntropyBits == 0.0);
        CHECK(strength.DrawnCharacters == std::max<std::int64_t>(row.settings.Length, 0));
    }
}
