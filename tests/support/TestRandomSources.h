#pragma once

#include "RandomSource.h"
#include "RandomSourceFailure.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// The smallest byte that draws `slot` from a pool of `range` slots, so that tests can
// name the slots a source picks rather than raw bytes.
inline unsigned char SlotByte(std::uint32_t range, std::uint32_t slot)
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (voxtane::RandomSource::FromByte(static_cast<unsigned char>(byte), range) == slot)
            return static_cast<unsigned char>(byte);
    }
    throw std::logic_error("no byte draws that slot");
}

// Takes the next `count` bytes of a source, as a draw would use them.
inline std::vector<unsigned char> Take(voxtane::RandomSource& random, std::size_t count)
{
    const std::span<const unsigned char> bytes = random.UnusedBytes().first(count);
    std::vector<unsigned char> taken(bytes.begin(), bytes.end());
    random.Use(count);
    return taken;
}

// Serves the bytes that ByteAt gives for the positions 0, 1, 2, ... of an endless stream.
class PositionedByteSource : public voxtane::RandomSource {
public:
    std::span<const unsigned char> UnusedBytes() override
    {
        for (std::size_t i = 0; i < window_.size(); ++i)
            window_[i] = ByteAt(used_ + i);
        return window_;
    }

    void Use(std::size_t count) override { used_ += count; }

    std::uint64_t UsedBytes() const { return used_; }

protected:
    virtual unsigned char ByteAt(std::uint64_t position) const = 0;

private:
    std::array<unsigned char, 256> window_{};
    std::uint64_t used_ = 0;
};

// Serves the bytes 0, 1, 2, ..., 255, 0, 1, ...: every run of the window is reproducible,
// and no character position ever runs out of candidates while one is left.
class CountingRandomSource final : public PositionedByteSource {
public:
    void Randomize() override { ++randomizeCalls; }

    int randomizeCalls = 0;

private:
    unsigned char ByteAt(std::uint64_t position) const override
    {
        return static_cast<unsigned char>(position);
    }
};

// Gives `goodDraws` draws of slot `good` of the 123-slot length-mode pool, then slot `bad`
// for ever: with a bad slot that the run excludes, the run gives up on the character
// after the good draws.
class GiveUpAfterSource final : public PositionedByteSource {
public:
    GiveUpAfterSource(int goodDraws, std::uint32_t good, std::uint32_t bad)
        : goodDraws_(goodDraws), good_(SlotByte(123, good)), bad_(SlotByte(123, bad))
    {
    }

    void Randomize() override {}

private:
    unsigned char ByteAt(std::uint64_t position) const override
    {
        return position < goodDraws_ ? good_ : bad_;
    }

    std::uint64_t goodDraws_;
    unsigned char good_;
    unsigned char bad_;
};

// Serves the counting bytes, but throws from every draw while `failing` is set, as a
// system source does when the system cannot give random bytes.
class FailingRandomSource final : public PositionedByteSource {
public:
    static constexpr const char* Reason = "the random source failed";

    std::span<const unsigned char> UnusedBytes() override
    {
        if (failing)
            throw std::runtime_error(Reason);
        return PositionedByteSource::UnusedBytes();
    }
    void Randomize() override {}

    bool failing = true;

private:
    unsigned char ByteAt(std::uint64_t position) const override { return static_cast<unsigned char>(position); }
};

// Serves the counting bytes, but throws from seeding while `failing` is set: the window
// seeds at its activation, a step outside any run.
class FailingSeedSource final : public PositionedByteSource {
public:
    static constexpr const char* Reason = "the clock could not be read";

    void Randomize() override
    {
        if (failing)
            throw std::runtime_error(Reason);
    }

    bool failing = false;

private:
    unsigned char ByteAt(std::uint64_t position) const override { return static_cast<unsigned char>(position); }
};

// Throws the random source's own failure from every draw, as a source does whose seed the
// system refuses (getrandom's ENOSYS, 38).
class SeedlessRandomSource final : public PositionedByteSource {
public:
    static constexpr std::uint64_t SystemCode = 38;

    std::span<const unsigned char> UnusedBytes() override
    {
        throw voxtane::RandomSourceFailure(voxtane::RandomSourceStep::Seed, SystemCode);
    }
    void Randomize() override {}

private:
    unsigned char ByteAt(std::uint64_t position) const override { return static_cast<unsigned char>(position); }
};

// Fails as it is made, as a source does that cannot arrange to notice a forked child
// (pthread_atfork's ENOMEM, 12): the window that would draw from it is never made.
class UnmadeRandomSource final : public PositionedByteSource {
public:
    static constexpr std::uint64_t SystemCode = 12;

    UnmadeRandomSource() { throw voxtane::RandomSourceFailure(voxtane::RandomSourceStep::ForkWatch, SystemCode); }
    void Randomize() override {}

private:
    unsigned char ByteAt(std::uint64_t position) const override { return static_cast<unsigned char>(position); }
};
