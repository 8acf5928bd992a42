#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers are the 80-bit extended type, with its 64-bit mantissa: digit limits, rounding and
// the texts below all depend on it. GCC and MinGW give it as long double; MSVC's long double
// is a 64-bit double, so the Windows build uses MinGW.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended type");

// Number texts as the Japanese locale writes them: "." is the decimal point and ","
// groups integer digits by three, whatever locale the process runs under.
namespace voxtane {

// Fixed-point text with exactly `decimals` decimals and a leading "-" for negative
// numbers. A number that shows as zero has no sign (-0.004 at two decimals is "0.00"):
// where the numeric edit has a minus in effect, it puts the minus there itself. Rounds half away from zero, judging the half on the
// shortest decimal text that reads back to `value`, so 0.15 shows as 0.2 at one decimal.
std::string FormatFixed(long double value, int decimals);

// FormatFixed with the integer digits grouped by three with ",".
std::string FormatGrouped(long double value, int decimals);

// The short decimal text ("0.##############"): at least one integer digit, at most 14
// decimals (rounded at the 14th), no trailing zeros, no point without decimals.
std::string ShortDecimalText(long double value);

// Strict text to number: blanks, an optional sign, digits with an optional "." (either
// side may be empty but not both), an optional exponent, blanks. Anything else, or a
// number beyond the range of long double, gives no value.
std::optional<long double> StrToFloat(std::string_view text);

} // namespace voxtane
