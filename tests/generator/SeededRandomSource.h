#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

// A reproducible pseudo-random source for statistical tests. Not a CSPRNG.
class SeededRandomSource final : public voxtane::RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}

    std::uint32_t uniform(std::uint32_t n) override
    {
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine_);
    }

    // Keeps the sequence reproducible.
    void Randomize() override {}

private:
    std::mt19937_64 engine_;
};
