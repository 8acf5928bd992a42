#pragma once

#include "RandomSource.h"

#include <cstdint>

// Draws 0, 1, 2, ... modulo the range: every run of the window is reproducible, and no
// character position ever runs out of candidates while one is left.
class CountingRandomSource final : public voxtane::RandomSource {
public:
    std::uint32_t uniform(std::uint32_t n) override { return next_++ % n; }
    void Randomize() override { ++randomizeCalls; }

    int randomizeCalls = 0;

private:
    std::uint32_t next_ = 0;
};

// Gives `goodDraws` draws of `good`, then `bad` for ever: with a bad slot that the run
// excludes, the run gives up on the character after the good draws.
class GiveUpAfterSource final : public voxtane::RandomSource {
public:
    GiveUpAfterSource(int goodDraws, std::uint32_t good, std::uint32_t bad)
        : left_(goodDraws), good_(good), bad_(bad)
    {
    }

    std::uint32_t uniform(std::uint32_t) override { return left_-- > 0 ? good_ : bad_; }
    void Randomize() override {}

private:
    int left_;
    std::uint32_t good_;
    std::uint32_t bad_;
};
