#include "AesCtrRandomSource.h"
#include "FailingKeystream.h"
#include "KeystreamReference.h"
#include "RandomSourceFailure.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

using voxtane::AesCtrRandomSource;
using voxtane::KeystreamSeed;

namespace {

KeystreamSeed NumberedSeed(int number)
{
    KeystreamSeed seed{};
    for (std::size_t i = 0; i < seed.size(); ++i)
        seed[i] = static_cast<unsigned char>(number * 31 + int(i));
    return seed;
}

// Three fills' worth of bytes: the first key, two re-keys from the keystream, three fills.
constexpr std::size_t Drawn = 2 * AesCtrRandomSource::BlockSize + 100;

} // namespace

// The cipher fails at each of its calls in turn, across the first seed and the re-keys of
// the fills after it. Each failure reaches the caller; the next draw then asks the system
// for a new seed and hands out that seed's first fill. No key is ever zero or set twice.
TEST_CASE("After a failure of the cipher at any call, the next draw comes from a new seed")
{
    for (int failAt = 1; failAt <= 10; ++failAt) {
        CAPTURE(failAt);
        Faults() = KeystreamFaults{failAt, 0, {}};
        int seedsAsked = 0;
        AesCtrRandomSource source([&seedsAsked](std::span<unsigned char, voxtane::KeystreamSeedSize> seed) {
            const KeystreamSeed next = NumberedSeed(++seedsAsked);
            std::copy(next.begin(), next.end(), seed.begin());
        });

        bool failed = false;
        std::size_t drawn = 0;
        while (drawn < Drawn && !failed) {
            try {
                drawn += Take(source, std::min<std::size_t>(1000, source.UnusedBytes().size())).size();
            } catch (const voxtane::RandomSourceFailure& failure) {
                CHECK(failure.Step() == voxtane::RandomSourceStep::Cipher);
                failed = true;
            }
        }
        REQUIRE(failed);

        const int seedsBefore = seedsAsked;
        const std::vector<unsigned char> after = Take(source, 64);
        CHECK(seedsAsked == seedsBefore + 1);
        CHECK(after == FillOf(NumberedSeed(seedsAsked), 64));

        const KeystreamSeed zero{};
        for (std::size_t i = 0; i < Faults().keys.size(); ++i) {
            CAPTURE(i);
            CHECK(Faults().keys[i] != zero);
            CHECK(std::count(Faults().keys.begin(), Faults().keys.end(), Faults().keys[i]) == 1);
        }
    }
}
