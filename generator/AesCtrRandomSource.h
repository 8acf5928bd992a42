#pragma once

#include "BufferedRandomSource.h"
#include "ErasingKeystream.h"
#include "ForkWatch.h"

#include <cstdint>
#include <functional>

namespace voxtane {

// The program's random source on Linux: the AES-256-CTR keystream (libcrypto's) of a key
// and counter block from the kernel's getrandom. Every fill of the buffer takes the next
// key and counter block from the same keystream first, and the old key is gone as the fill
// ends (ErasingKeystream). A new seed comes from the kernel after RekeyBound bytes, at the
// first draw after Randomize() or a failure, and in any child process, whose buffered bytes
// and key are its parent's too. The next state and the buffer are on secret pages.
class AesCtrRandomSource final : public BufferedRandomSource {
public:
    // Output between two seeds from the kernel.
    static constexpr std::uint64_t RekeyBound = 64 * 1024 * 1024;

    // Fills a seed with fresh random bytes or throws; the source wipes it after use.
    using SeedSupply = std::function<void(std::span<unsigned char, KeystreamSeedSize>)>;

    // Seeds from the kernel's getrandom. Throws RandomSourceFailure when libcrypto's context
    // or the fork watch cannot be set up.
    AesCtrRandomSource();
    // Seeds from `supply` instead, so that a test can fix the key.
    explicit AesCtrRandomSource(SeedSupply supply);

protected:
    void Fill(std::span<unsigned char> zeros) override;
    bool Stale() const override;
    void Freshen() override { stream_.Forget(); }

private:
    SeedSupply supply_;
    ErasingKeystream stream_;
    ForkWatch forks_;
};

} // namespace voxtane
