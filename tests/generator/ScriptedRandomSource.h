#pragma once

#include "RandomSource.h"
#include "TestRandomSources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Serves a fixed sequence of bytes, at most `window` at a time, and counts those used, so
// a test can prove the order and number of draws. Asking for bytes past the end throws:
// the test then fails loudly instead of reading made-up values.
class ScriptedRandomSource final : public voxtane::RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<unsigned char> bytes, std::size_t window = SIZE_MAX)
        : bytes_(std::move(bytes)), window_(window)
    {
    }

    std::span<const unsigned char> UnusedBytes() override
    {
        if (used_ == bytes_.size())
            throw std::logic_error("scripted source exhausted after "
                                   + std::to_string(bytes_.size()) + " bytes");
        const std::span<const unsigned char> rest = std::span(bytes_).subspan(used_);
        return rest.first(std::min(rest.size(), window_));
    }

    void Use(std::size_t count) override
    {
        if (count > bytes_.size() - used_)
            throw std::logic_error("used more bytes than it was given");
        used_ += count;
    }

    void Randomize() override { ++randomizeCalls_; }

    std::size_t UsedCount() const { return used_; }
    int RandomizeCalls() const { return randomizeCalls_; }

private:
    std::vector<unsigned char> bytes_;
    std::size_t window_;
    std::size_t used_ = 0;
    int randomizeCalls_ = 0;
};

// Slots a source is to draw, in order.
using Script = std::vector<std::uint32_t>;

// Runs of a script, one after another.
inline Script Joined(std::initializer_list<Script> runs)
{
    Script script;
    for (const Script& run : runs)
        script.insert(script.end(), run.begin(), run.end());
    return script;
}

// The bytes that draw the picked slots, in order, from a pool of `range` slots.
inline std::vector<unsigned char> SlotBytes(std::uint32_t range, const Script& picks)
{
    std::vector<unsigned char> bytes;
    for (std::uint32_t slot : picks)
        bytes.push_back(SlotByte(range, slot));
    return bytes;
}
