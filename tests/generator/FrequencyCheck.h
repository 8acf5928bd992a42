#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

// How often each byte value came up.
using ByteCounts = std::array<long, 256>;

// Compares counts with the weights given by a text in which every character appears as
// often as its weight. Returns a description of the first count further than five
// standard deviations from its expectation, or an empty string. A character of weight 0
// must not occur at all.
inline std::string FrequencyMismatch(const ByteCounts& counts, const std::string& weighted)
{
    long total = 0;
    for (long count : counts)
        total += count;
    for (int code = 0; code < 256; ++code) {
        const double p = double(std::count(weighted.begin(), weighted.end(), char(code))) / weighted.size();
        const double expected = total * p;
        const double sigma = std::sqrt(total * p * (1 - p));
        if (std::abs(counts[code] - expected) > 5 * sigma) {
            char text[100];
            std::snprintf(text, sizeof text, "byte 0x%02x: %ld times, expected %g +- %g", code,
                          counts[code], expected, 5 * sigma);
            return text;
        }
    }
    return {};
}
