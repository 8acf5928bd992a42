#include "AesCtrRandomSource.h"

#include "RandomSourceFailure.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace voxtane {

namespace {

// getrandom blocks only until the kernel's generator is first seeded, and a request of up
// to 256 bytes is then served whole; a short one is a failure with no code.
void SeedFromKernel(std::span<unsigned char, KeystreamSeedSize> seed)
{
    ssize_t got = 0;
    do
        got = getrandom(seed.data(), seed.size(), 0);
    while (got < 0 && errno == EINTR);
    if (got != ssize_t(seed.size()))
        throw RandomSourceFailure(RandomSourceStep::Seed, got < 0 ? std::uint64_t(errno) : 0);
}

ForkWatch StartForkWatch()
{
    try {
        return ForkWatch();
    } catch (const std::system_error& error) {
        throw RandomSourceFailure(RandomSourceStep::ForkWatch, std::uint64_t(error.code().value()));
    }
}

} // namespace

AesCtrRandomSource::AesCtrRandomSource() : AesCtrRandomSource(SeedFromKernel) {}

AesCtrRandomSource::AesCtrRandomSource(SeedSupply supply)
    : supply_(std::move(supply)), stream_(KeystreamCipher::Aes256Ctr), forks_(StartForkWatch())
{
}

bool AesCtrRandomSource::Stale() const
{
    return forks_.InCopy();
}

void AesCtrRandomSource::Fill(std::span<unsigned char> zeros)
{
    // A child's key is a copy of its parent's, so it is replaced before it makes a byte.
    if (!stream_.Keyed() || forks_.InCopy() || stream_.SinceSeed() >= RekeyBound) {
        stream_.Seed(supply_);
        forks_.Arm();
    }
    stream_.Fill(zeros);
}

} // namespace voxtane
