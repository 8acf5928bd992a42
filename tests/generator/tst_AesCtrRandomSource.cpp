#include "AesCtrRandomSource.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

using voxtane::AesCtrRandomSource;
using voxtane::KeystreamSeed;
using voxtane::RandomSource;

namespace {

// NIST SP 800-38A, F.5.5 (CTR-AES256.Encrypt): the key, the initial counter block, and the
// output blocks of the cipher, which are its keystream.
constexpr KeystreamSeed NistSeed = {
    0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81,
    0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61, 0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4,
    0xf0, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xfb, 0xfc, 0xfd, 0xfe, 0xff,
};
constexpr std::array<unsigned char, 64> NistKeystream = {
    0x0b, 0xdf, 0x7d, 0xf1, 0x59, 0x17, 0x16, 0x33, 0x5e, 0x9a, 0x8b, 0x15, 0xc8, 0x60, 0xc5, 0x02,
    0x5a, 0x6e, 0x69, 0x9d, 0x53, 0x61, 0x19, 0x06, 0x54, 0x33, 0x86, 0x3c, 0x8f, 0x65, 0x7b, 0x94,
    0x1b, 0xc1, 0x2c, 0x9c, 0x01, 0x61, 0x0d, 0x5d, 0x0d, 0x8b, 0xd6, 0xa3, 0x37, 0x8e, 0xca, 0x62,
    0x29, 0x56, 0xe1, 0xc8, 0x69, 0x35, 0x36, 0xb1, 0xbe, 0xe9, 0x9c, 0x73, 0xa3, 0x15, 0x76, 0xb6,
};

// Fast key erasure keeps the first bytes of a seed's keystream back as the next seed.
constexpr std::size_t KeptBack = voxtane::KeystreamSeedSize;

// Hands out the seeds it was given, in turn, and counts the seeds asked for.
struct FixedSeeds {
    std::vector<KeystreamSeed> seeds;
    int asked = 0;

    AesCtrRandomSource::SeedSupply Supply()
    {
        return [this](std::span<unsigned char, voxtane::KeystreamSeedSize> seed) {
            const KeystreamSeed& next = seeds.at(std::size_t(asked++));
            std::copy(next.begin(), next.end(), seed.begin());
        };
    }
};

KeystreamSeed NumberedSeed(unsigned char number)
{
    KeystreamSeed seed{};
    seed.fill(number);
    return seed;
}

// The first bytes a source hands out under `seed`.
std::vector<unsigned char> FirstBytesOf(const KeystreamSeed& seed, std::size_t count)
{
    FixedSeeds seeds{{seed}};
    AesCtrRandomSource source(seeds.Supply());
    return Take(source, count);
}

// Uses `count` bytes of a source in whole views, as a large batch does.
void Skip(RandomSource& random, std::size_t count)
{
    while (count > 0) {
        const std::size_t take = std::min(count, random.UnusedBytes().size());
        random.Use(take);
        count -= take;
    }
}

} // namespace

// The bytes a caller gets are libcrypto's AES-256-CTR keystream after the seed kept back;
// the next chunk runs under that kept-back seed, from its own start.
TEST_CASE("Known answers: the SP 800-38A keystream, less the kept-back seed, chunk after chunk")
{
    FixedSeeds seeds{{NistSeed}};
    AesCtrRandomSource source(seeds.Supply());
    const std::vector<unsigned char> first = Take(source, NistKeystream.size() - KeptBack);
    CHECK(std::equal(first.begin(), first.end(), NistKeystream.begin() + KeptBack));

    Skip(source, AesCtrRandomSource::ChunkSize - first.size());
    KeystreamSeed keptBack{};
    std::copy_n(NistKeystream.begin(), KeptBack, keptBack.begin());
    CHECK(Take(source, 64) == FirstBytesOf(keptBack, 64));
    CHECK(seeds.asked == 1);
}

TEST_CASE("A new seed comes from the system after the bound and at Randomize()")
{
    FixedSeeds seeds{{NumberedSeed(1), NumberedSeed(2), NumberedSeed(3)}};
    AesCtrRandomSource source(seeds.Supply());
    Skip(source, AesCtrRandomSource::RekeyBound);
    CHECK(seeds.asked == 1);
    CHECK(Take(source, 64) == FirstBytesOf(NumberedSeed(2), 64));
    CHECK(seeds.asked == 2);

    source.Randomize();
    CHECK(Take(source, 64) == FirstBytesOf(NumberedSeed(3), 64));
    CHECK(seeds.asked == 3);
}

// A seed the system could not give is asked for again at the next draw, and nothing is
// handed out in between.
TEST_CASE("A failed seed is no seed")
{
    bool failing = true;
    AesCtrRandomSource source([&failing](std::span<unsigned char, voxtane::KeystreamSeedSize> seed) {
        if (failing)
            throw std::runtime_error("no seed");
        std::copy(NistSeed.begin(), NistSeed.end(), seed.begin());
    });
    CHECK_THROWS_AS(source.UnusedBytes(), std::runtime_error);
    failing = false;
    const std::vector<unsigned char> bytes = Take(source, NistKeystream.size() - KeptBack);
    CHECK(std::equal(bytes.begin(), bytes.end(), NistKeystream.begin() + KeptBack));
}

// A forked child shares its parent's buffer and keystream state; its bytes must still be its
// own, both those that were buffered and those made after the buffer ran out.
TEST_CASE("A forked child does not repeat its parent")
{
    AesCtrRandomSource random;
    Take(random, 100);

    int pipeEnds[2];
    REQUIRE(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    REQUIRE(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        std::vector<unsigned char> taken = Take(random, 64);
        const std::size_t rest = AesCtrRandomSource::BlockSize - 164;
        Take(random, rest);  // the rest of the buffer, then a fresh fill
        const std::vector<unsigned char> fresh = Take(random, 64);
        taken.insert(taken.end(), fresh.begin(), fresh.end());
        const bool written = write(pipeEnds[1], taken.data(), taken.size()) == ssize_t(taken.size());
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<unsigned char> parent = Take(random, 64);
    Take(random, AesCtrRandomSource::BlockSize - 164);
    const std::vector<unsigned char> parentFresh = Take(random, 64);

    std::vector<unsigned char> childBytes(128);
    std::size_t got = 0;
    while (got < childBytes.size()) {
        const ssize_t n = read(pipeEnds[0], childBytes.data() + got, childBytes.size() - got);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    REQUIRE(waitpid(child, &status, 0) == child);
    REQUIRE_MESSAGE((WIFEXITED(status) && WEXITSTATUS(status) == 0), "the child did not finish its draws");
    REQUIRE(got == childBytes.size());
    CHECK_FALSE(std::equal(parent.begin(), parent.end(), childBytes.begin()));
    CHECK_FALSE(std::equal(parentFresh.begin(), parentFresh.end(), childBytes.begin() + 64));
}
