/*
 * Turns a Mersenne Twister stream into 4096-byte buffers. Each 64-bit output fills eight bytes,
 * least significant first, and a refill happens only once every buffered byte has been used.
 * UnusedBytes shows the rest of the buffer and Use moves past it, so one seed gives one byte
 * sequence.
 */
#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>

// A reproducible pseudo-random source for statistical tests. Not a CSPRNG.
class SeededRandomSource final : public voxtane::RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}

    std::span<const unsigned char> UnusedBytes() override
    {
        if (next_ == buffer_.size()) {
            for (std::size_t i = 0; i < buffer_.size(); i += 8) {
                const std::uint64_t word = engine_();
                for (std::size_t b = 0; b < 8; ++b)
                    buffer_[i + b] = static_cast<unsigned char>(word >> (8 * b));
            }
            next_ = 0;
        }
        return std::span(buffer_).subspan(next_);
    }

    void Use(std::size_t count) override { next_ += count; }

    // Keeps the sequence reproducible.
    void Randomize() override {}

private:
    std::mt19937_64 engine_;
    std::array<unsigned char, 4096> buffer_{};
    // Starts at the end, so the first UnusedBytes call fills the buffer before it hands anything
    // out.
    std::size_t next_ = buffer_.size();
};
