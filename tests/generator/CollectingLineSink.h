#pragma once

#include "LineSink.h"

#include <string>
#include <string_view>
#include <vector>

class CollectingLineSink final : public voxtane::LineSink {
public:
    void TakeLine(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};
