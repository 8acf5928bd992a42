#include "AesCtrRandomSource.h"
#include "KeystreamReference.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using voxtane::AesCtrRandomSource;
using voxtane::KeystreamSeed;

// What a reader of the process's memory learns at a moment: a scan of every writable page
// (/proc/self/maps, /proc/self/mem) for the keys and counter blocks of a chain of fixed
// seeds. The needles are held masked (each byte XOR Mask) and compared against memory read
// with the same mask, so that the scan never finds its own copies; the chain itself is
// worked out in a child process, whose memory goes with it.
namespace {

constexpr unsigned char Mask = 0xA5;

// Seed `number` of the fixed ones, written straight into the source's own place for it.
void WriteSeed(int number, std::span<unsigned char, voxtane::KeystreamSeedSize> seed)
{
    for (std::size_t i = 0; i < seed.size(); ++i)
        seed[i] = static_cast<unsigned char>((number * 97 + int(i) * 61 + int(i * i) * 13) ^ 0x3C);
}

// One key (32 bytes) or counter block (16 bytes), masked.
using Needle = std::vector<unsigned char>;

struct StateNeedles {
    Needle key;
    Needle counter;
};

// chain[s][n]: the key and counter block of state n under seed s (state 0 is the seed,
// state n + 1 the first 48 bytes of state n's keystream), worked out in a child.
std::vector<std::vector<StateNeedles>> MaskedChains(const std::vector<int>& seeds, int states)
{
    const std::size_t total = seeds.size() * std::size_t(states) * voxtane::KeystreamSeedSize;
    int pipeEnds[2];
    REQUIRE(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    REQUIRE(child >= 0);
    if (child == 0) {
        std::vector<unsigned char> masked;
        for (int seed : seeds) {
            KeystreamSeed state{};
            WriteSeed(seed, state);
            for (int n = 0; n < states; ++n) {
                for (unsigned char byte : state)
                    masked.push_back(byte ^ Mask);
                state = NextStateOf(state);
            }
        }
        _exit(write(pipeEnds[1], masked.data(), masked.size()) == ssize_t(masked.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<unsigned char> masked(total);
    std::size_t got = 0;
    while (got < total) {
        const ssize_t n = read(pipeEnds[0], masked.data() + got, total - got);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    REQUIRE(got == total);

    std::vector<std::vector<StateNeedles>> chains;
    auto at = masked.begin();
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        chains.emplace_back();
        for (int n = 0; n < states; ++n, at += voxtane::KeystreamSeedSize)
            chains.back().push_back({Needle(at, at + 32), Needle(at + 32, at + 48)});
    }
    return chains;
}

// Counts the places in the process's writable memory that hold the needle.
class MemoryScan {
public:
    MemoryScan()
    {
        window_ = static_cast<unsigned char*>(
            mmap(nullptr, WindowSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        REQUIRE(window_ != MAP_FAILED);
    }
    ~MemoryScan() { munmap(window_, WindowSize); }

    int Count(const Needle& needle)
    {
        const int mem = open("/proc/self/mem", O_RDONLY);
        REQUIRE(mem >= 0);
        std::ifstream maps("/proc/self/maps");
        std::string line;
        int found = 0;
        while (std::getline(maps, line)) {
            unsigned long start = 0;
            unsigned long end = 0;
            char perms[5] = {};
            if (std::sscanf(line.c_str(), "%lx-%lx %4s", &start, &end, perms) != 3 || perms[0] != 'r'
                || perms[1] != 'w')
                continue;
            if (start == reinterpret_cast<std::uintptr_t>(window_))
                continue;
            found += CountIn(mem, start, end, needle);
        }
        close(mem);
        std::memset(window_, 0, WindowSize);
        return found;
    }

private:
    static constexpr std::size_t WindowSize = 1024 * 1024;

    // Windows overlap by a needle's length less one, so that no place is missed between two.
    int CountIn(int mem, std::uintptr_t start, std::uintptr_t end, const Needle& needle)
    {
        int found = 0;
        for (std::uintptr_t at = start; at < end; at += WindowSize - needle.size() + 1) {
            const std::size_t size = std::min<std::uintptr_t>(WindowSize, end - at);
            const ssize_t got = pread(mem, window_, size, off_t(at));
            if (got < ssize_t(needle.size()))
                break;
            for (ssize_t i = 0; i < got; ++i)
                window_[i] ^= Mask;
            const unsigned char* from = window_;
            const unsigned char* const last = window_ + got;
            while (const void* hit = memmem(from, std::size_t(last - from), needle.data(), needle.size())) {
                ++found;
                from = static_cast<const unsigned char*>(hit) + 1;
            }
            if (at + size >= end)
                break;
        }
        return found;
    }

    unsigned char* window_;
};

void Skip(voxtane::RandomSource& random, std::size_t count)
{
    while (count > 0) {
        const std::size_t take = std::min(count, random.UnusedBytes().size());
        random.Use(take);
        count -= take;
    }
}

} // namespace

// At every moment the memory holds no key or counter block that made a byte already handed
// out. The key that will make the next fill is there (in libcrypto's key schedule): the scan
// must find it, or it would prove nothing.
TEST_CASE("A reader of the process's memory finds no key that made bytes already handed out")
{
    const auto chains = MaskedChains({1, 2}, 3);
    const auto& first = chains[0];
    const auto& second = chains[1];
    MemoryScan scan;

    int seedsAsked = 0;
    AesCtrRandomSource source([&seedsAsked](std::span<unsigned char, voxtane::KeystreamSeedSize> seed) {
        WriteSeed(++seedsAsked, seed);
    });

    // After a draw: the first seed made the buffer; its successor is the key in use.
    Take(source, 100);
    CHECK(scan.Count(first[0].key) == 0);
    CHECK(scan.Count(first[0].counter) == 0);
    CHECK(scan.Count(first[1].key) > 0);

    // After Randomize(): nothing of the chain is left, the next state included.
    source.Randomize();
    for (const StateNeedles& state : first) {
        CHECK(scan.Count(state.key) == 0);
        CHECK(scan.Count(state.counter) == 0);
    }

    // After a new seed and a second fill: the two keys that made the buffers are gone.
    Take(source, 100);
    Skip(source, AesCtrRandomSource::BlockSize);
    CHECK(seedsAsked == 2);
    for (int n = 0; n < 2; ++n) {
        CAPTURE(n);
        CHECK(scan.Count(second[std::size_t(n)].key) == 0);
        CHECK(scan.Count(second[std::size_t(n)].counter) == 0);
    }
    CHECK(scan.Count(second[2].key) > 0);
}
