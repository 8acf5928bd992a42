#pragma once

#include "BufferedRandomSource.h"
#include "Keystream.h"

#include <cstdint>
#include <functional>

namespace voxtane {

// The program's random source on Linux: ChaCha20's keystream (libcrypto's) under a key from
// the kernel's getrandom, with fast key erasure every ChunkSize bytes. A new key comes from
// the kernel after RekeyBound bytes, at Randomize() and in a forked child, whose buffered
// bytes and keystream state are its parent's too.
class ChaCha20RandomSource final : public BufferedRandomSource {
public:
    // Output of one key before fast key erasure replaces it.
    static constexpr std::size_t ChunkSize = 1024 * 1024;
    // Output between two keys from the kernel.
    static constexpr std::uint64_t RekeyBound = 64 * 1024 * 1024;

    // Fills a key with fresh random bytes or throws; the source wipes it after use.
    using KeySupply = std::function<void(std::span<unsigned char, KeystreamKeySize>)>;

    // Keys from the kernel's getrandom.
    ChaCha20RandomSource();
    // Keys from `supply` instead, so that a test can fix them.
    explicit ChaCha20RandomSource(KeySupply supply);

protected:
    void Fill(std::span<unsigned char> zeros) override;
    bool Stale() const override;
    void Freshen() override { keyed_ = false; }

private:
    void Rekey();

    KeySupply supply_;
    ErasingKeystream stream_;
    bool keyed_ = false;           // false until the first key, and again after Randomize()
    std::uint64_t forkCount_ = 0;  // forks seen when the key was taken
};

} // namespace voxtane
