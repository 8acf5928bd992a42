#include "AesCtrRandomSource.h"
#include "ForkWatch.h"
#include "KeystreamReference.h"
#include "RandomSourceFailure.h"
#include "SecretPages.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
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

// Each fill takes the next key and counter block from the front of its keystream.
constexpr std::size_t NextState = voxtane::KeystreamSeedSize;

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

// The layout of every fill, pinned: the first 48 bytes of the key's keystream become the next
// key and counter block, the next 64 KiB are the buffer. So the bytes a caller gets first
// are the SP 800-38A output blocks after the first 48 bytes, and the second buffer is the
// keystream of those 48 bytes, after its own first 48.
TEST_CASE("Known answers: the SP 800-38A keystream after the next state, fill after fill")
{
    FixedSeeds seeds{{NistSeed}};
    AesCtrRandomSource source(seeds.Supply());
    const std::vector<unsigned char> first = Take(source, NistKeystream.size() - NextState);
    CHECK(std::equal(first.begin(), first.end(), NistKeystream.begin() + NextState));

    Skip(source, AesCtrRandomSource::BlockSize - first.size());
    KeystreamSeed next{};
    std::copy_n(NistKeystream.begin(), NextState, next.begin());
    CHECK(Take(source, 64) == FillOf(next, 64));
    Skip(source, AesCtrRandomSource::BlockSize - 64);
    CHECK(Take(source, 64) == FillOf(NextStateOf(next), 64));
    CHECK(seeds.asked == 1);
}

TEST_CASE("A new seed comes from the system after the bound and at Randomize()")
{
    FixedSeeds seeds{{NumberedSeed(1), NumberedSeed(2), NumberedSeed(3)}};
    AesCtrRandomSource source(seeds.Supply());
    Skip(source, AesCtrRandomSource::RekeyBound);
    CHECK(seeds.asked == 1);
    CHECK(Take(source, 64) == FillOf(NumberedSeed(2), 64));
    CHECK(seeds.asked == 2);

    source.Randomize();
    CHECK(Take(source, 64) == FillOf(NumberedSeed(3), 64));
    CHECK(seeds.asked == 3);
}

// A seed the system could not give is asked for again at the next draw, and nothing is
// handed out in between.
TEST_CASE("A failed seed is no seed")
{
    bool failing = true;
    AesCtrRandomSource source([&failing](std::span<unsigned char, voxtane::KeystreamSeedSize> seed) {
        if (failing)
            throw voxtane::RandomSourceFailure(voxtane::RandomSourceStep::Seed, ENOSYS);
        std::copy(NistSeed.begin(), NistSeed.end(), seed.begin());
    });
    CHECK_THROWS_AS(source.UnusedBytes(), voxtane::RandomSourceFailure);
    CHECK_THROWS_AS(source.UnusedBytes(), voxtane::RandomSourceFailure);
    failing = false;
    const std::vector<unsigned char> bytes = Take(source, NistKeystream.size() - NextState);
    CHECK(std::equal(bytes.begin(), bytes.end(), NistKeystream.begin() + NextState));
}

namespace {

// The ways a process can be copied; only fork() runs the pthread_atfork handlers.
enum class CopyKind { Fork, UnderscoreFork, SyscallFork, CloneSigchld };

struct ChildDraw {
    RandomSource* random;
    int pipe;
};

// Writes the child's next 64 bytes, and 64 after the rest of its buffer, into the pipe.
int DrawInChild(void* argument)
{
    const ChildDraw& draw = *static_cast<ChildDraw*>(argument);
    std::vector<unsigned char> taken = Take(*draw.random, 64);
    Skip(*draw.random, AesCtrRandomSource::BlockSize - 164);
    const std::vector<unsigned char> fresh = Take(*draw.random, 64);
    taken.insert(taken.end(), fresh.begin(), fresh.end());
    return write(draw.pipe, taken.data(), taken.size()) == ssize_t(taken.size()) ? 0 : 1;
}

pid_t Copy(CopyKind kind, ChildDraw& draw, std::vector<char>& stack)
{
    pid_t child = -1;
    switch (kind) {
    case CopyKind::Fork:
        child = fork();
        break;
    case CopyKind::UnderscoreFork:
        child = _Fork();
        break;
    case CopyKind::SyscallFork:
        child = pid_t(syscall(SYS_fork));
        break;
    case CopyKind::CloneSigchld:
        // The child runs DrawInChild on a stack of its own, in a copy of the memory.
        return clone(DrawInChild, stack.data() + stack.size(), SIGCHLD, &draw);
    }
    if (child == 0)
        _exit(DrawInChild(&draw));
    return child;
}

} // namespace

// A child shares its parent's buffer and key; the bytes it hands out must still be its own,
// both those that were buffered and those made after the buffer ran out, whatever made it.
TEST_CASE("No child repeats its parent, however it was made")
{
    const std::pair<const char*, CopyKind> kinds[] = {
        {"fork()", CopyKind::Fork},
        {"_Fork()", CopyKind::UnderscoreFork},
        {"syscall(SYS_fork)", CopyKind::SyscallFork},
        {"clone() with SIGCHLD", CopyKind::CloneSigchld},
    };
    for (const auto& [name, kind] : kinds) {
        const std::string kindName = name;
        CAPTURE(kindName);
        AesCtrRandomSource random;
        Take(random, 100);

        int pipeEnds[2];
        REQUIRE(pipe(pipeEnds) == 0);
        ChildDraw draw{&random, pipeEnds[1]};
        std::vector<char> stack(256 * 1024);
        std::fflush(nullptr);
        const pid_t child = Copy(kind, draw, stack);
        REQUIRE(child > 0);
        close(pipeEnds[1]);
        const std::vector<unsigned char> parent = Take(random, 64);
        Skip(random, AesCtrRandomSource::BlockSize - 164);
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
        CHECK_FALSE(std::all_of(childBytes.begin(), childBytes.begin() + 64, [](unsigned char b) { return b == 0; }));
        CHECK_FALSE(std::all_of(childBytes.begin() + 64, childBytes.end(), [](unsigned char b) { return b == 0; }));
    }
}

namespace {

// The flags the kernel shows for the mapping that holds `address` (its VmFlags line in
// /proc/self/smaps), each with a space either side; empty when no mapping holds it.
std::string PageFlags(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inMapping = false;
    while (std::getline(smaps, line)) {
        unsigned long start = 0;
        unsigned long end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 && line.find('-') < line.find(' '))
            inMapping = start <= wanted && wanted < end;
        else if (inMapping && line.rfind("VmFlags:", 0) == 0)
            return line.substr(8) + " ";
    }
    return {};
}

} // namespace

// The kernel's own account of the pages: the fork flag is wiped in a child, and the secret
// pages (the next state's and the buffer's) never reach a core dump, and are locked when
// the limit allowed it.
TEST_CASE("The pages' flags: wipe-on-fork for the flag, not dumped for the state and the buffer")
{
    voxtane::ForkWatch watch;
    REQUIRE(watch.WipesOnFork());
    CHECK(PageFlags(watch.FlagPage()).find(" wf ") != std::string::npos);
    CHECK(PageFlags(watch.FlagPage()).find(" dd ") == std::string::npos);

    voxtane::SecretPages state(voxtane::KeystreamSeedSize);
    const std::string stateFlags = PageFlags(state.Bytes().data());
    CHECK(stateFlags.find(" dd ") != std::string::npos);
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer's mlock does nothing and reports success
    CHECK((stateFlags.find(" lo ") != std::string::npos) == state.Locked());
#endif
    CHECK(stateFlags.find(" wf ") == std::string::npos);

    AesCtrRandomSource random;
    const std::string bufferFlags = PageFlags(random.UnusedBytes().data());
    CHECK(bufferFlags.find(" dd ") != std::string::npos);
    CHECK(bufferFlags.find(" wf ") == std::string::npos);
}
