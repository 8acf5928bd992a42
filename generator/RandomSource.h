#pragma once

#include <cstdint>

namespace voxtane {

// Uniform integers for the generator. Handed in by the caller, so that tests can script
// or seed the sequence.
class RandomSource {
public:
    // Every draw is one byte-sized pick: slot counts never exceed this.
    static constexpr std::uint32_t MaxRange = 256;

    virtual ~RandomSource() = default;

    // Returns r with 0 <= r < n, each value equally likely; 1 <= n <= MaxRange.
    virtual std::uint32_t uniform(std::uint32_t n) = 0;

    // Freshens the source's state. It never ties the output to the clock.
    virtual void Randomize() = 0;
};

} // namespace voxtane
