// The strength figures, against counting every string the settings can make.
//
// Input: the options (a byte), the length, the excluded characters (up to the first 0xFF)
// and the pattern (the rest).
//
// Invariants: where the strings a run can make are few enough to list (at most 5,000),
// MeasureStrength and, in length mode, MeasureEachClassStrength give the Shannon and the
// min-entropy of the string that listing them gives: each string's probability is the
// product of its draws, each character weighing its acceptable slots (digits 1, and 3 more
// with the further digits; letters and symbols 1; excluded characters 0); under the
// each-class rule only the strings with every class in use remain, in proportion. A
// string that cannot be made has no bits; the figures are finite and never negative.
#include "CharClass.h"
#include "CharPoolBuilders.h"
#include "EachClassStrength.h"
#include "FuzzSupport.h"
#include "LineCheck.h"
#include "StringStrength.h"

#include <cmath>
#include <algorithm>

using namespace voxtane;

namespace {

using Distribution = std::vector<std::pair<char, double>>;

// One drawn position's characters with their probabilities, from the settings alone.
Distribution LengthModeDraw(const GenerationSettings& s)
{
    Distribution draw;
    double total = 0;
    for (int c = 0x21; c < 0x7F; ++c) {
        const char character = static_cast<char>(c);
        int weight = 0;
        if (fuzzcheck::IsDigit(character))
            weight = (s.UseDigits ? 1 : 0) + (s.MoreDigits ? 3 : 0);
        else if (fuzzcheck::IsUpper(character))
            weight = s.UseUpperCase;
        else if (fuzzcheck::IsLower(character))
            weight = s.UseLowerCase;
        else if (fuzzcheck::IsSymbol(character))
            weight = s.UseSymbols;
        if (weight == 0 || fuzzcheck::Excluded(s.ExcludedChars, character))
            continue;
        draw.emplace_back(character, weight);
        total += weight;
    }
    for (auto& entry : draw)
        entry.second /= total;
    return draw;
}

Distribution PlaceholderDraw(char placeholder, const GenerationSettings& s)
{
    Distribution draw;
    for (int c = 0x21; c < 0x7F; ++c) {
        const char character = static_cast<char>(c);
        if (fuzzcheck::PlaceholderDraws(placeholder, character) && !fuzzcheck::Excluded(s.ExcludedChars, character))
            draw.emplace_back(character, 1.0);
    }
    for (auto& entry : draw)
        entry.second /= static_cast<double>(draw.size());
    return draw;
}

struct Listed {
    bool canMake = false;
    double shannon = 0;
    double minEntropy = 0;
};

// Lists every string of the positions' draws, keeping those `keep` accepts.
template <typename Keep>
Listed ListStrings(const std::vector<Distribution>& positions, Keep&& keep)
{
    std::vector<std::size_t> at(positions.size(), 0);
    std::vector<double> kept;
    std::string text(positions.size(), ' ');
    for (const Distribution& draw : positions) {
        if (draw.empty())
            return {};
    }
    for (;;) {
        double p = 1;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            text[i] = positions[i][at[i]].first;
            p *= positions[i][at[i]].second;
        }
        if (keep(text))
            kept.push_back(p);
        std::size_t i = 0;
        for (; i < positions.size() && ++at[i] == positions[i].size(); ++i)
            at[i] = 0;
        if (i == positions.size())
            break;
    }
    double total = 0;
    for (const double p : kept)
        total += p;
    if (kept.empty() || total == 0)
        return {};
    Listed listed{true, 0, 0};
    double likeliest = 0;
    for (const double p : kept) {
        const double q = p / total;
        listed.shannon -= q * std::log2(q);
        likeliest = std::max(likeliest, q);
    }
    listed.minEntropy = -std::log2(likeliest);
    return listed;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

void CheckAgainst(const StringStrength& measured, const Listed& listed)
{
    FUZZ_REQUIRE(measured.CanMake == listed.canMake);
    FUZZ_REQUIRE(std::isfinite(measured.ShannonBits) && std::isfinite(measured.MinEntropyBits));
    if (!listed.canMake)
        return;
    FUZZ_REQUIRE(Near(measured.ShannonBits, listed.shannon));
    FUZZ_REQUIRE(Near(measured.MinEntropyBits, listed.minEntropy));
}

void CheckSane(const StringStrength& measured)
{
    FUZZ_REQUIRE(std::isfinite(measured.ShannonBits) && std::isfinite(measured.MinEntropyBits));
    FUZZ_REQUIRE(measured.ShannonBits >= 0 && measured.MinEntropyBits >= 0);
    FUZZ_REQUIRE(measured.MinEntropyBits <= measured.ShannonBits + 1e-9);
    if (!measured.CanMake)
        FUZZ_REQUIRE(measured.ShannonBits == 0 && measured.MinEntropyBits == 0);
}

constexpr double MaxListed = 5000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t options = input.Byte();
    GenerationSettings s;
    s.Mode = (options & 1) ? GenerationMode::gmPattern : GenerationMode::gmLength;
    s.UseDigits = options & 2;
    s.UseUpperCase = options & 4;
    s.UseLowerCase = options & 8;
    s.UseSymbols = options & 16;
    s.MoreDigits = options & 32;
    s.Length = input.Between(-2, 12);
    s.Count = 1;
    s.ExcludedChars = input.Text();
    s.Pattern = std::string(input.Rest().substr(0, 64));

    const StringStrength measured = MeasureStrength(s);
    CheckSane(measured);
    std::vector<Distribution> positions;
    if (s.Mode == GenerationMode::gmLength) {
        positions.assign(static_cast<std::size_t>(std::max(s.Length, 0)), LengthModeDraw(s));
    } else {
        for (std::size_t i = 0; i < s.Pattern.size(); ++i) {
            if (fuzzcheck::IsLeadByte(s.Pattern[i]))
                ++i;
            else if (IsPlaceholder(s.Pattern[i]))
                positions.push_back(PlaceholderDraw(s.Pattern[i], s));
        }
    }
    FUZZ_REQUIRE(measured.DrawnCharacters == static_cast<std::int64_t>(positions.size()));
    double strings = 1;
    for (const Distribution& draw : positions)
        strings *= static_cast<double>(std::max<std::size_t>(draw.size(), 1));
    if (strings > MaxListed)
        return 0;
    CheckAgainst(measured, ListStrings(positions, [](const std::string&) { return true; }));

    if (s.Mode != GenerationMode::gmLength)
        return 0;
    const StringStrength eachClass = MeasureEachClassStrength(s);
    CheckSane(eachClass);
    const Distribution draw = positions.empty() ? LengthModeDraw(s) : positions.front();
    bool inUse[4] = {};
    for (const auto& [character, p] : draw)
        inUse[static_cast<int>(CharClassOf(character))] = true;
    const int classes = inUse[0] + inUse[1] + inUse[2] + inUse[3];
    Listed listed;
    if (classes > 0 && s.Length >= classes) {
        listed = ListStrings(positions, [&](const std::string& text) {
            bool seen[4] = {};
            for (const char c : text)
                seen[static_cast<int>(CharClassOf(c))] = true;
            for (int c = 0; c < 4; ++c) {
                if (inUse[c] && !seen[c])
                    return false;
            }
            return true;
        });
    }
    CheckAgainst(eachClass, listed);
    return 0;
}
