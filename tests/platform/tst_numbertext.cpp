/*
 * Checks the number-text functions. FormatFixed, FormatGrouped and ShortDecimalText turn a long
 * double into decimal text, and StrToFloat reads decimal text back, returning an empty optional
 * for anything that is not a finite decimal number. Expected texts are written by hand, except the
 * largest long double's, which LargestLongDoubleFixed builds with exact decimal arithmetic. Parsed
 * values are compared through exact(), so differing values give differing texts. The last case is
 * a randomized round trip that ties FormatFixed and StrToFloat together.
 */
#include "NumberText.h"

#include "NumberTestSupport.h"

#include <doctest/doctest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// The fixed text of the largest long double with `decimals` zeros, worked out digit by
// digit from its bits, so that no printf of any platform stands in as the expected text.
std::string LargestLongDoubleFixed(int decimals)
{
    using Limits = std::numeric_limits<long double>;
    // The construction works by repeated doubling, so it only gives the right value for a binary
    // format.
    static_assert(Limits::radix == 2);
    // Holds the integer as decimal digits, most significant first, starting from zero.
    std::string digits = "0";
    // digits = digits * 2 + carry
    auto doubleAdding = [&digits](int carry) {
        // Walks from the least significant digit so the carry moves left. For example, "59" with
        // carry 1 gives 9*2+1=19 (digit 9, carry 1), then 5*2+1=11 (digit 1, carry 1), and the
        // insert makes "119".
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int doubled = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + doubled % 10);
            carry = doubled / 10;
        }
        // The carry is at most 1, since a digit doubled plus 1 is at most 19.
        if (carry)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    };
    // Every mantissa bit set, scaled by two to the largest exponent less the fraction bits.
    for (int bit = 0; bit < Limits::digits; ++bit)
        doubleAdding(1);
    // After the first loop the digits hold 2^digits - 1. The extra doublings give (2^digits - 1) *
    // 2^(max_exponent - digits), the largest finite value.
    for (int bit = 0; bit < Limits::max_exponent - Limits::digits; ++bit)
        doubleAdding(0);
    // Zero or negative decimals give no point, matching how FormatFixed treats a negative count.
    if (decimals > 0) {
        // Appended in two steps: GCC 12 at -O3 warns falsely of overlap (-Wrestrict) on
        // "." + std::string.
        digits += '.';
        digits.append(static_cast<std::size_t>(decimals), '0');
    }
    return digits;
}

// Shared row shape for the FormatFixed and FormatGrouped tables.
struct FormatRow {
    std::string_view name;
    long double value;
    int decimals;
    std::string text;
};

} // namespace

TEST_CASE("FormatFixed rounds half away from zero on the shortest text")
{
    const long double largest = std::numeric_limits<long double>::max();
    // 0.15L is not exactly 0.15 in binary, yet it must round as 0.15 does. Likewise 999.995 at two
    // decimals carries into a fourth integer digit.
    const FormatRow rows[] = {
        {"half judged on the shortest text, not the binary value", 0.15L, 1, "0.2"},
        {"half rounds away from zero", 2.5L, 0, "3"},
        {"negative half rounds away from zero", -2.5L, 0, "-3"},
        {"below half rounds down", 2.4999L, 0, "2"},
        {"carry runs into a new digit", 999.995L, 2, "1000.00"},
        {"carry through the point", 0.96L, 1, "1.0"},
        {"pads with zeros", 1.5L, 3, "1.500"},
        {"zero decimals has no point", 7.0L, 0, "7"},
        {"small fraction keeps its leading zero", 0.05L, 1, "0.1"},
        {"negative zero has no sign", -0.0L, 0, "0"},
        {"negative rounding to zero has no sign", -0.004L, 2, "0.00"},
        {"zero", 0.0L, 2, "0.00"},
        {"negative decimals count as none", 12.6L, -1, "13"},
        {"fifteen digits exact", 123456789012345.0L, 0, "123456789012345"},
        {"fourteen decimals", 0.12345678901234567L, 14, "0.12345678901235"},
        // The largest value is a whole number, so its every digit is exact.
        {"largest value keeps all 4933 integer digits", largest, 2, LargestLongDoubleFixed(2)},
        {"smallest subnormal value shows as zero", std::numeric_limits<long double>::denorm_min(), 14,
         "0.00000000000000"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(FormatFixed(row.value, row.decimals) == row.text);
    }
}

TEST_CASE("FormatGrouped puts a comma between every three integer digits")
{
    // 999.5 rounds to 1000, which then needs a comma, so grouping has to follow rounding.
    const FormatRow rows[] = {
        {"three digits stay ungrouped", 999.0L, 0, "999"},
        {"four digits get one comma", 1234.5L, 1, "1,234.5"},
        {"negative, two commas, decimals untouched", -1234567.891L, 2, "-1,234,567.89"},
        {"six digits", 100000.0L, 0, "100,000"},
        {"rounding adds the digit that needs a comma", 999.5L, 0, "1,000"},
        {"fifteen digits", 999999999999999.0L, 0, "999,999,999,999,999"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(FormatGrouped(row.value, row.decimals) == row.text);
    }
}

TEST_CASE("ShortDecimalText keeps up to fourteen decimals without trailing zeros")
{
    struct Row {
        std::string_view name;
        long double value;
        std::string text;
    };
    // Rounding happens at fourteen decimals before trailing zeros and a bare point are stripped.
    // Fifteen nines after the point round to 1.00000000000000, which becomes "1".
    const Row rows[] = {
        {"decimals kept", 12.5L, "12.5"},
        {"whole number has no point", 3.0L, "3"},
        {"trailing zeros dropped", 0.250L, "0.25"},
        {"rounded at the fourteenth decimal", 0.123456789012345678L, "0.12345678901235"},
        {"rounding up drops the zeros it leaves", 0.999999999999999L, "1"},
        {"below the fourteenth decimal is zero", 4e-15L, "0"},
        {"large whole number", 999999999999999.0L, "999999999999999"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(ShortDecimalText(row.value) == row.text);
    }
}

TEST_CASE("StrToFloat accepts decimal numbers")
{
    struct Row {
        std::string_view name;
        std::string text;
        long double value;
    };
    // The rows are compared through exact(), so each parse must land on the same long double that
    // the compiler gives the literal, including "0.1".
    const Row rows[] = {
        {"integer", "1234", 1234.0L},
        {"point without decimals", "12.", 12.0L},
        {"point without integer digits", ".5", 0.5L},
        {"exponent with sign", "1.0e-9", 1.0e-9L},
        {"capital exponent", "2E3", 2000.0L},
        {"plus sign", "+5", 5.0L},
        {"minus sign", "-0.25", -0.25L},
        {"blanks around", "  42  ", 42.0L},
        {"full long double precision", "0.1", 0.1L},
        {"largest power of ten of the format", "1e4932", 1e4932L},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const auto result = StrToFloat(row.text);
        REQUIRE(result.has_value());
        CHECK(exact(*result) == exact(row.value));
    }
}

TEST_CASE("StrToFloat rejects what is not a finite decimal number")
{
    struct Row {
        std::string_view name;
        std::string text;
    };
    // Only spaces are trimmed around the number. Overflow and underflow are both rejected rather
    // than turned into infinity or zero.
    const Row rows[] = {
        {"empty", ""},
        {"blanks only", "   "},
        {"beyond the range", "1e99999"},
        {"too small to hold", "1e-99999"},
        {"infinity", "inf"},
        {"not a number", "nan"},
        {"hexadecimal", "0x1"},
        {"lone point", "."},
        {"lone minus", "-"},
        {"two points", "1.2.3"},
        {"two signs", "--5"},
        {"sign after the digits", "5-"},
        {"exponent without digits", "1e"},
        {"exponent without mantissa", "e5"},
        {"comma", "1,234"},
        {"blank inside", "1 2"},
        {"tab is no blank", "\t5"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK_FALSE(StrToFloat(row.text).has_value());
    }
}

// A fixed text of at most digits10 (18) significant digits names one long double, so
// reading it back and formatting that number again must give the same text, and the
// number read back lies within half a unit of the last decimal of the value formatted:
// a slip in rounding, carrying, padding or the sign breaks one of the two.
TEST_CASE("A fixed text reads back to itself")
{
    // Drawing a mantissa below 1 and scaling it by 10^integerDigits keeps integer plus decimal
    // digits within this count. For example, with 15 decimals integerDigits is 0..3.
    constexpr int significantDigits = std::numeric_limits<long double>::digits10;
    // A fixed seed makes a failing case come back with the same values on every run.
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> decimalsDistribution(0, 15);
    std::uniform_real_distribution<long double> mantissa(0.0L, 1.0L);
    constexpr int cases = 200000;
    for (int i = 0; i < cases; ++i) {
        const int decimals = decimalsDistribution(random);
        const int integerDigits = std::uniform_int_distribution<int>(0, significantDigits - decimals)(random);
        long double value = mantissa(random) * std::pow(10.0L, integerDigits);
        // The sign comes from one raw bit of the generator.
        if (random() & 1)
            value = -value;

        const std::string text = FormatFixed(value, decimals);
        const auto parsed = StrToFloat(text);
        INFO(text, " from ", exact(value));
        REQUIRE(parsed.has_value());
        // The first check: formatting the parsed number must give the identical text.
        REQUIRE(FormatFixed(*parsed, decimals) == text);
        // Half a unit of the last decimal; 2 decimals gives 0.005.
        const long double halfUnit = 0.5L * std::pow(10.0L, -decimals);
        // Allows a few units in the last place, scaled by magnitude, for the error of pow and of
        // the parse itself.
        const long double slack = 4 * std::numeric_limits<long double>::epsilon() * (std::fabs(value) + halfUnit);
        REQUIRE(std::fabs(*parsed - value) <= halfUnit + slack);
    }
}
