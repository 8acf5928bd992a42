#pragma once

#include "BufferedRandomSource.h"

#include <cstdint>

namespace voxtane {

// The program's random source on Linux: libsodium's CSPRNG. A forked child refills before
// it draws, as the bytes left in the buffer are its parent's too.
class SodiumRandomSource final : public BufferedRandomSource {
public:
    SodiumRandomSource();

protected:
    void Fill(std::span<unsigned char> buffer) override;
    bool Stale() const override;

private:
    std::uint64_t forkCount_ = 0;  // forks seen when the buffer was filled
};

} // namespace voxtane
