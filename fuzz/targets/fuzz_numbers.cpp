// Number texts: the numeric edit's reading of a text, and the texts numbers are shown as.
//
// Input: a byte of choices (the decimals, whether the rest is a number or a text), then
// either ten bytes of an 80-bit number or a text with the leading character before it.
//
// Invariants:
// - TextToValue of any text under any leading character is finite and never throws;
//   StrToFloat of any text is finite when it gives a value;
// - FormatFixed gives exactly the decimals asked for, no sign on a number shown as zero,
//   and a text that StrToFloat reads back within half a unit of its last decimal; the
//   number it shows is shown again as the same text; TextToValue reads the grouped text
//   (FormatGrouped), also behind a leading character, as the same number;
// - ShortDecimalText gives at most 14 decimals and no trailing zero, reads back within
//   half a unit of the 14th decimal, and is its own short text.
#include "Cp932.h"
#include "FuzzSupport.h"
#include "NumberText.h"
#include "TextToValue.h"

#include <cmath>
#include <cstring>

using namespace voxtane;

namespace {

// The number must be within this of the one shown, beyond the rounding to decimals: the
// 64-bit mantissa's own step.
long double Slack(long double value) { return std::fabs(value) * 0x1p-62L; }

// Whether every text with `decimals` decimals near the value reads back to a number of its
// own: the mantissa's step there is well below a unit of the last decimal.
bool DecimalsDistinct(long double value, int decimals) { return std::fabs(value) * 0x1p-60L < std::pow(10.0L, -decimals); }

void CheckText(std::string_view text, char leadingChar)
{
    FUZZ_REQUIRE(std::isfinite(TextToValue(text, leadingChar)));
    if (const auto value = StrToFloat(text))
        FUZZ_REQUIRE(std::isfinite(*value));
}

void CheckNumber(long double value, int decimals, char leadingChar)
{
    const std::string fixed = FormatFixed(value, decimals);
    const std::size_t point = fixed.find('.');
    FUZZ_REQUIRE(decimals == 0 ? point == std::string::npos : fixed.size() - point - 1 == std::size_t(decimals));
    const auto shown = StrToFloat(fixed);
    FUZZ_REQUIRE(shown.has_value());
    FUZZ_REQUIRE(!(fixed[0] == '-' && *shown == 0));
    const long double unit = std::pow(10.0L, -decimals);
    FUZZ_REQUIRE(std::fabs(*shown - value) <= unit / 2 + Slack(value));
    if (DecimalsDistinct(value, decimals))
        FUZZ_REQUIRE(FormatFixed(*shown, decimals) == fixed);

    const std::string grouped = FormatGrouped(value, decimals);
    FUZZ_REQUIRE(TextToValue(grouped, ' ') == *shown);
    if (leadingChar != ' ' && leadingChar != '-' && leadingChar != '.' && leadingChar != ','
        && !(leadingChar >= '0' && leadingChar <= '9') && !IsDBCSLeadByte(static_cast<unsigned char>(leadingChar)))
        FUZZ_REQUIRE(TextToValue(std::string(1, leadingChar) + grouped, leadingChar) == *shown);

    const std::string shortText = ShortDecimalText(value);
    const std::size_t shortPoint = shortText.find('.');
    if (shortPoint != std::string::npos) {
        FUZZ_REQUIRE(shortText.size() - shortPoint - 1 <= 14);
        FUZZ_REQUIRE(shortText.back() != '0' && shortText.back() != '.');
    }
    const auto shortValue = StrToFloat(shortText);
    FUZZ_REQUIRE(shortValue.has_value());
    FUZZ_REQUIRE(std::fabs(*shortValue - value) <= 0.5e-14L + Slack(value));
    if (DecimalsDistinct(value, 14))
        FUZZ_REQUIRE(ShortDecimalText(*shortValue) == shortText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const char leadingChar = static_cast<char>(input.Byte());
    if (choices & 1) {
        CheckText(input.Rest(), leadingChar);
        return 0;
    }
    unsigned char bytes[sizeof(long double)] = {};
    for (std::size_t i = 0; i < 10; ++i)
        bytes[i] = input.Byte();
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    // The numeric fields hold at most 15 digits; beyond 10^18 the extended type has no
    // decimals left to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e18L)
        return 0;
    CheckNumber(value, (choices >> 1) % 16, leadingChar);
    return 0;
}
