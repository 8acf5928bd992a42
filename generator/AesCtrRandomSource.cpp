#include "AesCtrRandomSource.h"

#include "SecureWipe.h"

#include <pthread.h>
#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace voxtane {

namespace {

// Forks this process has made, as its children count them: a child's first act is to
// raise it, so a source can tell that its buffered bytes and key are also its parent's.
std::atomic<std::uint64_t> forks{0};

void CountFork()
{
    forks.fetch_add(1, std::memory_order_relaxed);
}

void CountForksOnce()
{
    static const bool counting = pthread_atfork(nullptr, nullptr, CountFork) == 0;
    if (!counting)
        throw std::runtime_error("the random source could not watch for forks");
}

// getrandom blocks only until the kernel's generator is first seeded, and a request of up
// to 256 bytes is then served whole.
void SeedFromKernel(std::span<unsigned char, KeystreamSeedSize> seed)
{
    ssize_t got = 0;
    do
        got = getrandom(seed.data(), seed.size(), 0);
    while (got < 0 && errno == EINTR);
    if (got != ssize_t(seed.size()))
        throw std::runtime_error(std::string("getrandom failed: ")
                                 + (got < 0 ? std::strerror(errno) : "short read"));
}

} // namespace

AesCtrRandomSource::AesCtrRandomSource() : AesCtrRandomSource(SeedFromKernel) {}

AesCtrRandomSource::AesCtrRandomSource(SeedSupply supply)
    : supply_(std::move(supply)), stream_(KeystreamCipher::Aes256Ctr, ChunkSize)
{
    CountForksOnce();
}

bool AesCtrRandomSource::Stale() const
{
    return forkCount_ != forks.load(std::memory_order_relaxed);
}

void AesCtrRandomSource::Rekey()
{
    const std::uint64_t seen = forks.load(std::memory_order_relaxed);
    keyed_ = false;
    KeystreamSeed seed{};
    try {
        supply_(seed);
        stream_.Rekey(seed);
    } catch (...) {
        SecureWipe(seed.data(), seed.size());
        throw;
    }
    SecureWipe(seed.data(), seed.size());
    forkCount_ = seen;
    keyed_ = true;
}

void AesCtrRandomSource::Fill(std::span<unsigned char> zeros)
{
    // A forked child's keystream state is a copy of its parent's, so it is replaced before
    // it makes a byte.
    if (!keyed_ || Stale() || stream_.SinceRekey() >= RekeyBound)
        Rekey();
    stream_.Generate(zeros);
}

} // namespace voxtane
