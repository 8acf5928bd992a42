#pragma once

#include "RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace voxtane {

// The program's random source: bytes from libsodium's CSPRNG, taken from a buffer that
// is refilled a block at a time so that a draw costs no system call.
class SodiumRandomSource final : public RandomSource {
public:
    SodiumRandomSource();
    ~SodiumRandomSource() override;

    // A copy would hand out the same bytes twice.
    SodiumRandomSource(const SodiumRandomSource&) = delete;
    SodiumRandomSource& operator=(const SodiumRandomSource&) = delete;

    std::uint32_t uniform(std::uint32_t n) override;

    // One random byte's answer to a draw over 0..n-1, or n when the byte is rejected;
    // threshold is 256 mod n. The answer is the 256-wide band that byte * n falls in. A
    // band holds 256 / n byte values or one more; rejecting the products whose low byte
    // is below 256 mod n leaves 256 / n in every band, so all answers are equally likely.
    // A multiply in place of a division keeps a draw short.
    static constexpr std::uint32_t FromByte(unsigned char byte, std::uint32_t n,
                                            std::uint32_t threshold)
    {
        const std::uint32_t product = byte * n;
        return (product & 0xFF) >= threshold ? product >> 8 : n;
    }

    // Drops the buffered bytes, so that the next draw reads fresh output of the CSPRNG.
    void Randomize() override;

private:
    void Refill();

    std::array<unsigned char, 4096> buffer_;
    std::size_t next_ = buffer_.size();  // first unused byte; none until the first draw
    std::uint32_t range_ = 1;      // the n of the last draw
    std::uint32_t threshold_ = 0;  // 256 mod range_: low bytes of rejected products
};

} // namespace voxtane
