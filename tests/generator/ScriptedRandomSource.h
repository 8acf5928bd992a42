#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Returns a fixed sequence and records every range asked for, so a test can prove the
// order and number of draws. Running past the end, or a value outside the range asked
// for, throws: the test then fails loudly instead of reading made-up values.
class ScriptedRandomSource final : public voxtane::RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::uint32_t> values) : values_(std::move(values)) {}

    std::uint32_t uniform(std::uint32_t n) override
    {
        if (ranges_.size() == values_.size())
            throw std::logic_error("scripted source exhausted after "
                                   + std::to_string(values_.size()) + " draws");
        const std::uint32_t value = values_[ranges_.size()];
        ranges_.push_back(n);
        if (value >= n)
            throw std::logic_error("scripted value " + std::to_string(value)
                                   + " outside 0.." + std::to_string(n - 1));
        return value;
    }

    void Randomize() override { ++randomizeCalls_; }

    std::size_t DrawCount() const { return ranges_.size(); }
    const std::vector<std::uint32_t>& Ranges() const { return ranges_; }  // n of each draw
    int RandomizeCalls() const { return randomizeCalls_; }

private:
    std::vector<std::uint32_t> values_;
    std::vector<std::uint32_t> ranges_;
    int randomizeCalls_ = 0;
};
