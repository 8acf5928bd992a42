#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cmath>

// How often each byte value came up.
using ByteCounts = std::array<long, 256>;

// Compares counts with the weights given by a text in which every character appears as
// often as its weight. Returns a description of the first count further than five
// standard deviations from its expectation, or an empty string. A character of weight 0
// must not occur at all.
inline QString FrequencyMismatch(const ByteCounts& counts, const QByteArray& weighted)
{
    long total = 0;
    for (long count : counts)
        total += count;
    for (int code = 0; code < 256; ++code) {
        const double p = double(weighted.count(char(code))) / weighted.size();
        const double expected = total * p;
        const double sigma = std::sqrt(total * p * (1 - p));
        if (std::abs(counts[code] - expected) > 5 * sigma)
            return QString("byte 0x%1: %2 times, expected %3 +- %4")
                .arg(code, 2, 16, QChar('0'))
                .arg(counts[code])
                .arg(expected)
                .arg(5 * sigma);
    }
    return {};
}
