#include "EachClassStrength.h"

#include "CharClass.h"
#include "CharPoolBuilders.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace voxtane {

namespace {

// What the closed form needs of one class in use.
struct ClassWeight {
    std::int64_t Weight = 0;        // its slots
    long double Surprise = 0;       // the sum of p log2(1/p) over its characters
    int Heaviest = 0;               // the weight of its likeliest character
};

} // namespace

// With p(c) the probability of character c in one draw and P(s) the product of p over a
// string s, a string is kept with probability P(A), A being the strings that hold every
// class in use; a kept string s has probability P(s) / P(A). For a set T of classes, the
// strings that hold no character of T have probability q(T)^n, q(T) being the share of
// the weight outside T, so P(A) is the sum over T of (-1)^|T| q(T)^n. Over those same
// strings the sum of P(s) log2(1/P(s)) is n g(T) q(T)^(n-1), g(T) being the sum of
// p log2(1/p) over the characters outside T; the same alternating sum over T gives it
// for A, here `surprise`. Then
//   Shannon entropy = log2 P(A) + surprise / P(A),
//   min-entropy     = log2(1 / max P(s)) + log2 P(A),
// where the likeliest kept string holds the likeliest character of each class once and
// the likeliest character of all in the other n - m places.
//
// q(∅) is exactly 1 and each term is at most 1, so the sums lose at most the precision of
// long double relative to P(A); P(A) is smallest when n = m, and is even then above 1e-4
// for the pool's classes. A large n makes the terms other than q(∅) vanish, never overflow.
StringStrength EachClassStrength(const CharWeights& weights, std::int64_t length)
{
    StringStrength strength;
    strength.DrawnCharacters = std::max<std::int64_t>(length, 0);
    const std::int64_t n = strength.DrawnCharacters;

    std::int64_t total = 0;
    for (int weight : weights)
        total += weight;
    ClassWeight classes[CharClassCount];
    for (int code = 0; code < 256; ++code) {
        const int weight = weights[code];
        if (weight == 0)
            continue;
        ClassWeight& of = classes[static_cast<int>(CharClassOf(static_cast<char>(code)))];
        const long double p = static_cast<long double>(weight) / total;
        of.Weight += weight;
        of.Surprise -= p * std::log2(p);
        of.Heaviest = std::max(of.Heaviest, weight);
    }
    std::vector<ClassWeight> inUse;
    std::copy_if(std::begin(classes), std::end(classes), std::back_inserter(inUse),
                 [](const ClassWeight& of) { return of.Weight > 0; });
    const auto m = static_cast<std::int64_t>(inUse.size());
    if (m == 0 || n < m) {
        strength.CanMake = false;
        return strength;
    }

    long double keptShare = 0;  // P(A)
    long double surprise = 0;
    for (unsigned left = 0; left < (1u << m); ++left) {  // T is the classes not in `left`
        std::int64_t weightLeft = 0;
        long double surpriseLeft = 0;
        for (std::int64_t k = 0; k < m; ++k) {
            if (left & (1u << k)) {
                weightLeft += inUse[k].Weight;
                surpriseLeft += inUse[k].Surprise;
            }
        }
        const long double q = static_cast<long double>(weightLeft) / total;
        const long double sign = (std::popcount(left) - m) % 2 == 0 ? 1 : -1;
        keptShare += sign * std::pow(q, static_cast<long double>(n));
        surprise += sign * surpriseLeft * std::pow(q, static_cast<long double>(n - 1));
    }
    surprise *= n;

    const long double log2Kept = std::log2(keptShare);
    long double likeliestSurprise = 0;  // log2(1 / max P(s)) over A
    int heaviest = 0;
    for (const ClassWeight& of : inUse) {
        likeliestSurprise += std::log2(static_cast<long double>(total) / of.Heaviest);
        heaviest = std::max(heaviest, of.Heaviest);
    }
    likeliestSurprise += (n - m) * std::log2(static_cast<long double>(total) / heaviest);

    strength.ShannonBits = static_cast<double>(log2Kept + surprise / keptShare);
    strength.MinEntropyBits = static_cast<double>(likeliestSurprise + log2Kept);
    return strength;
}

StringStrength MeasureEachClassStrength(const GenerationSettings& settings)
{
    return EachClassStrength(
        AcceptableWeights(BuildLengthPool(settings), ExclusionTable(settings.Exclusions())),
        settings.Length);
}

} // namespace voxtane
