#pragma once

#include "BufferedRandomSource.h"
#include "ErasingKeystream.h"

#include <cstdint>
#include <functional>

namespace voxtane {

// The program's random source on Linux: the AES-256-CTR keystream (libcrypto's) of a key and
// counter block from the kernel's getrandom, with fast key erasure every ChunkSize bytes. A
// new seed comes from the kernel after RekeyBound bytes, at Randomize() and in a forked
// child, whose buffered bytes and keystream state are its parent's too.
class AesCtrRandomSource final : public BufferedRandomSource {
public:
    // Output of one key before fast key erasure replaces it.
    static constexpr std::size_t ChunkSize = 1024 * 1024;
    // Output between two seeds from the kernel.
    static constexpr std::uint64_t RekeyBound = 64 * 1024 * 1024;

    // Fills a seed with fresh random bytes or throws; the source wipes it after use.
    using SeedSupply = std::function<void(std::span<unsigned char, KeystreamSeedSize>)>;

    // Seeds from the kernel's getrandom.
    AesCtrRandomSource();
    // Seeds from `supply` instead, so that a test can fix the key.
    explicit AesCtrRandomSource(SeedSupply supply);

protected:
    void Fill(std::span<unsigned char> zeros) override;
    bool Stale() const override;
    void Freshen() override { keyed_ = false; }

private:
    void Rekey();

    SeedSupply supply_;
    ErasingKeystream stream_;
    bool keyed_ = false;           // false until the first seed, and again after Randomize()
    std::uint64_t forkCount_ = 0;  // forks seen when the seed was taken
};

} // namespace voxtane
