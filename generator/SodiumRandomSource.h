#pragma once

#include "RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace voxtane {

// The program's random source: bytes from libsodium's CSPRNG, taken from a buffer that is
// refilled 64 KiB at a time, the size at which the CSPRNG runs at full speed and a draw
// costs no system call. Used bytes are wiped at once.
class SodiumRandomSource final : public RandomSource {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    SodiumRandomSource();
    ~SodiumRandomSource() override;

    // A copy would hand out the same bytes twice.
    SodiumRandomSource(const SodiumRandomSource&) = delete;
    SodiumRandomSource& operator=(const SodiumRandomSource&) = delete;

    std::span<const unsigned char> UnusedBytes() override;
    void Use(std::size_t count) override;

    // Drops the buffered bytes, so that the next draw reads fresh output of the CSPRNG.
    void Randomize() override;

private:
    void Refill();

    std::array<unsigned char, BlockSize> buffer_;
    std::size_t next_ = buffer_.size();  // first unused byte; none until the first draw
    std::uint64_t forkCount_ = 0;        // forks seen when the buffer was filled
};

} // namespace voxtane
