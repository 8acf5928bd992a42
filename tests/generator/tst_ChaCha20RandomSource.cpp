#include "ChaCha20RandomSource.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

using voxtane::ChaCha20RandomSource;
using voxtane::KeystreamKey;
using voxtane::RandomSource;

namespace {

// RFC 8439, appendix A.1, test vectors 1 and 2: the ChaCha20 blocks 0 and 1 of the all-zero
// key and nonce.
constexpr std::array<unsigned char, 128> ZeroKeyBlocks = {
    0x76, 0xb8, 0xe0, 0xad, 0xa0, 0xf1, 0x3d, 0x90, 0x40, 0x5d, 0x6a, 0xe5, 0x53, 0x86, 0xbd, 0x28,
    0xbd, 0xd2, 0x19, 0xb8, 0xa0, 0x8d, 0xed, 0x1a, 0xa8, 0x36, 0xef, 0xcc, 0x8b, 0x77, 0x0d, 0xc7,
    0xda, 0x41, 0x59, 0x7c, 0x51, 0x57, 0x48, 0x8d, 0x77, 0x24, 0xe0, 0x3f, 0xb8, 0xd8, 0x4a, 0x37,
    0x6a, 0x43, 0xb8, 0xf4, 0x15, 0x18, 0xa1, 0x1c, 0xc3, 0x87, 0xb6, 0x69, 0xb2, 0xee, 0x65, 0x86,
    0x9f, 0x07, 0xe7, 0xbe, 0x55, 0x51, 0x38, 0x7a, 0x98, 0xba, 0x97, 0x7c, 0x73, 0x2d, 0x08, 0x0d,
    0xcb, 0x0f, 0x29, 0xa0, 0x48, 0xe3, 0x65, 0x69, 0x12, 0xc6, 0x53, 0x3e, 0x32, 0xee, 0x7a, 0xed,
    0x29, 0xb7, 0x21, 0x76, 0x9c, 0xe6, 0x4e, 0x43, 0xd5, 0x71, 0x33, 0xb0, 0x74, 0xd8, 0x39, 0xd5,
    0x31, 0xed, 0x1f, 0x28, 0x51, 0x0a, 0xfb, 0x45, 0xac, 0xe1, 0x0a, 0x1f, 0x4b, 0x79, 0x4d, 0x6f,
};

// Fast key erasure keeps the first 32 bytes of a key's keystream back as the next key.
constexpr std::size_t KeptBack = voxtane::KeystreamKeySize;

// Hands out the keys it was given, in turn, and counts the keys asked for.
struct FixedKeys {
    std::vector<KeystreamKey> keys;
    int asked = 0;

    ChaCha20RandomSource::KeySupply Supply()
    {
        return [this](std::span<unsigned char, voxtane::KeystreamKeySize> key) {
            const KeystreamKey& next = keys.at(std::size_t(asked++));
            std::copy(next.begin(), next.end(), key.begin());
        };
    }
};

KeystreamKey NumberedKey(unsigned char number)
{
    KeystreamKey key{};
    key.fill(number);
    return key;
}

// The first bytes a source hands out under `key`.
std::vector<unsigned char> FirstBytesOf(const KeystreamKey& key, std::size_t count)
{
    FixedKeys keys{{key}};
    ChaCha20RandomSource source(keys.Supply());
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

// The bytes a caller gets are libcrypto's ChaCha20 keystream, after the key kept back; the
// next chunk runs under that kept-back key, from its own start.
TEST_CASE("Known answers: the RFC 8439 keystream, less the kept-back key, chunk after chunk")
{
    FixedKeys keys{{KeystreamKey{}}};
    ChaCha20RandomSource source(keys.Supply());
    const std::vector<unsigned char> first = Take(source, ZeroKeyBlocks.size() - KeptBack);
    CHECK(std::equal(first.begin(), first.end(), ZeroKeyBlocks.begin() + KeptBack));

    Skip(source, ChaCha20RandomSource::ChunkSize - first.size());
    KeystreamKey keptBack{};
    std::copy_n(ZeroKeyBlocks.begin(), KeptBack, keptBack.begin());
    CHECK(Take(source, 64) == FirstBytesOf(keptBack, 64));
    CHECK(keys.asked == 1);
}

TEST_CASE("A new key comes from the system after the bound and at Randomize()")
{
    FixedKeys keys{{NumberedKey(1), NumberedKey(2), NumberedKey(3)}};
    ChaCha20RandomSource source(keys.Supply());
    Skip(source, ChaCha20RandomSource::RekeyBound);
    CHECK(keys.asked == 1);
    CHECK(Take(source, 64) == FirstBytesOf(NumberedKey(2), 64));
    CHECK(keys.asked == 2);

    source.Randomize();
    CHECK(Take(source, 64) == FirstBytesOf(NumberedKey(3), 64));
    CHECK(keys.asked == 3);
}

// A key the system could not give is asked for again at the next draw, and nothing is
// handed out in between.
TEST_CASE("A failed key is no key")
{
    bool failing = true;
    ChaCha20RandomSource source([&failing](std::span<unsigned char, voxtane::KeystreamKeySize> key) {
        if (failing)
            throw std::runtime_error("no key");
        std::fill(key.begin(), key.end(), 0);
    });
    CHECK_THROWS_AS(source.UnusedBytes(), std::runtime_error);
    failing = false;
    const std::vector<unsigned char> bytes = Take(source, 32);
    CHECK(std::equal(bytes.begin(), bytes.end(), ZeroKeyBlocks.begin() + KeptBack));
}

// A forked child shares its parent's buffer and keystream state; its bytes must still be its
// own, both those that were buffered and those made after the buffer ran out.
TEST_CASE("A forked child does not repeat its parent")
{
    ChaCha20RandomSource random;
    Take(random, 100);

    int pipeEnds[2];
    REQUIRE(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    REQUIRE(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        std::vector<unsigned char> taken = Take(random, 64);
        const std::size_t rest = ChaCha20RandomSource::BlockSize - 164;
        Take(random, rest);  // the rest of the buffer, then a fresh fill
        const std::vector<unsigned char> fresh = Take(random, 64);
        taken.insert(taken.end(), fresh.begin(), fresh.end());
        const bool written = write(pipeEnds[1], taken.data(), taken.size()) == ssize_t(taken.size());
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<unsigned char> parent = Take(random, 64);
    Take(random, ChaCha20RandomSource::BlockSize - 164);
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
