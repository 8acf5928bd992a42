#include "FrequencyCheck.h"
#include "SystemRandomSource.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using voxtane::RandomSource;
using voxtane::SystemRandomSource;

// 100000 draws span many buffer refills and one Randomize; a modulo bias for 123 would
// make 0..9 come up one and a half times as often as the rest.
TEST_CASE("uniform() stays in range and is even")
{
    struct Row {
        std::string_view name;
        int n;
    };
    const Row rows[] = {
        {"n 1: always 0", 1},
        {"n 2", 2},
        {"n 62: pattern pool", 62},
        {"n 123: length pool", 123},
        {"n 256: every byte", 256},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        SystemRandomSource random;
        ByteCounts counts{};
        for (int i = 0; i < 100000; ++i) {
            if (i == 50000)
                random.Randomize();
            const std::uint32_t value = random.uniform(row.n);
            INFO("value ", value);
            REQUIRE(value < std::uint32_t(row.n));
            ++counts[value];
        }
        std::string everyValue;
        for (int value = 0; value < row.n; ++value)
            everyValue += char(value);
        CHECK(FrequencyMismatch(counts, everyValue) == "");
    }
}

// Each of the 256 byte values is one equally likely outcome of a buffered byte, so the
// draw is unbiased exactly when every answer comes from the same number of them. Fewer
// than half are rejected, so a draw takes under two bytes on average; and up to 128 the
// two bytes of a pair agree, which the pair-wise look-ups rely on.
TEST_CASE("Every byte value gives each answer equally often")
{
    for (std::uint32_t n = 1; n <= RandomSource::MaxRange; ++n) {
        INFO("n ", n);
        std::array<int, RandomSource::MaxRange + 1> answers{};  // [n]: rejected
        for (int byte = 0; byte < 256; ++byte) {
            const std::uint32_t answer = RandomSource::FromByte(static_cast<unsigned char>(byte), n);
            INFO("byte ", byte);
            REQUIRE(answer <= n);
            ++answers[answer];
            if (n <= 128)
                REQUIRE(answer == RandomSource::FromByte(static_cast<unsigned char>(byte ^ 1), n));
        }
        for (std::uint32_t r = 0; r < n; ++r) {
            INFO("answer ", r);
            REQUIRE(answers[r] == answers[0]);
        }
        INFO("rejected");
        REQUIRE(answers[n] < 128);
    }
}

// Used bytes are wiped in place at once, and what follows them is handed out next.
TEST_CASE("Used bytes are wiped and never handed out again")
{
    SystemRandomSource random;
    const std::span<const unsigned char> bytes = random.UnusedBytes();
    REQUIRE(bytes.size() >= 100);
    const std::vector<unsigned char> rest(bytes.begin() + 40, bytes.begin() + 100);
    CHECK(std::any_of(bytes.begin(), bytes.begin() + 40, [](unsigned char b) { return b != 0; }));

    random.Use(40);
    CHECK(std::all_of(bytes.begin(), bytes.begin() + 40, [](unsigned char b) { return b == 0; }));
    CHECK(Take(random, 60) == rest);
}

// The buffered bytes are wiped at once, not only dropped, and never handed out.
TEST_CASE("Randomize wipes the buffered bytes")
{
    SystemRandomSource random;
    Take(random, 10);
    const std::span<const unsigned char> bytes = random.UnusedBytes();
    const std::vector<unsigned char> buffered(bytes.begin(), bytes.end());
    random.Randomize();
    CHECK(std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; }));
    CHECK(Take(random, 64) != std::vector<unsigned char>(buffered.begin(), buffered.begin() + 64));
}

// In every build, not only where assert() is on: a count past the end would hand out what
// lies beyond the buffer.
TEST_CASE("Use() refuses more bytes than it holds")
{
    SystemRandomSource random;
    const std::size_t held = random.UnusedBytes().size();
    CHECK_THROWS_AS(random.Use(held + 1), std::out_of_range);
    random.Use(held - 1);
    CHECK_THROWS_AS(random.Use(2), std::out_of_range);
    CHECK(random.UnusedBytes().size() == 1);
}

TEST_CASE("uniform() refuses ranges beyond a byte")
{
    struct Row {
        std::string_view name;
        int n;
    };
    const Row rows[] = {
        {"n 0", 0},
        {"n 257", 257},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        SystemRandomSource random;
        CHECK_THROWS_AS(random.uniform(row.n), std::out_of_range);
    }
}
