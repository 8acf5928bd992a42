#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace voxtane {

// Random bytes for the generator. Handed in by the caller, so that tests can script or
// seed the sequence. The generator reads the bytes in place and says how many it used,
// so a source serves large blocks without copying and never hands out a byte twice.
class RandomSource {
public:
    // Every draw is one byte-sized pick: slot counts never exceed this.
    static constexpr std::uint32_t MaxRange = 256;

    virtual ~RandomSource() = default;

    // The bytes not used yet, at least one, each uniform over 0..255 and independent of
    // every other. The view holds until the next call on the source.
    virtual std::span<const unsigned char> UnusedBytes() = 0;

    // Marks the first `count` bytes of UnusedBytes() as used; count <= its size.
    virtual void Use(std::size_t count) = 0;

    // Freshens the source's state. It never ties the output to the clock.
    virtual void Randomize() = 0;

    // Returns r with 0 <= r < n, each value equally likely; 1 <= n <= MaxRange. Takes one
    // byte per try, as the generator's draws do.
    std::uint32_t uniform(std::uint32_t n);

    // One random byte's answer to a draw over 0..n-1, or n when the byte is rejected: the
    // byte's top bits, as many as n - 1 needs, rejected when they reach n. Every answer
    // comes from the same number of byte values, and a byte is rejected less often than
    // not. For n up to 128 the lowest bit plays no part, so the byte values 2k and 2k + 1
    // always give the same answer.
    static constexpr std::uint32_t FromByte(unsigned char byte, std::uint32_t n)
    {
        const std::uint32_t answer = std::uint32_t(byte) >> (8 - std::bit_width(n - 1));
        return answer < n ? answer : n;
    }
};

} // namespace voxtane
