#pragma once

#include "LineSink.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Keeps each line, and whether it came as ASCII by construction: a line that came so but
// holds a byte of 0x80 or above fails the test at once.
class CollectingLineSink final : public voxtane::LineSink {
public:
    void TakeLine(std::string_view line) override
    {
        lines.emplace_back(line);
        knownAscii.push_back(false);
    }

    void TakeAsciiLines(std::string_view text, std::size_t count) override
    {
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            throw std::logic_error("a line given as ASCII is not");
        const std::size_t length = text.size() / count;
        for (std::size_t line = 0; line < count; ++line) {
            lines.emplace_back(text.substr(line * length, length));
            knownAscii.push_back(true);
        }
    }

    std::vector<std::string> lines;
    std::vector<bool> knownAscii;  // one for each line
};
