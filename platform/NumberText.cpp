#include "NumberText.h"

#include "LongDoubleFromText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace voxtane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Shortest fixed-point text of a finite, non-negative value that reads back to it.
std::string shortestFixed(long double magnitude)
{
    // The largest long double has 4933 integer digits; the smallest has 4950 zeros after
    // the point before its first digit.
    std::vector<char> buffer(5100);
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

// Adds one unit in the last place of a string of digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Inserts "," between every three integer digits of a fixed-point text.
std::string GroupThousands(std::string_view fixedText)
{
    std::size_t start = 0;
    while (start < fixedText.size() && !isDigit(fixedText[start]))
        ++start;
    std::size_t end = start;
    while (end < fixedText.size() && isDigit(fixedText[end]))
        ++end;

    std::string text(fixedText.substr(0, start));
    for (std::size_t i = start; i < end; ++i) {
        if (i > start && (end - i) % 3 == 0)
            text += ',';
        text += fixedText[i];
    }
    text += fixedText.substr(end);
    return text;
}

} // namespace

std::string FormatFixed(long double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");

    const std::string shortest = shortestFixed(std::fabs(value));
    const auto point = shortest.find('.');
    std::string integer = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : shortest.substr(point + 1);

    const auto keep = static_cast<std::size_t>(decimals);
    if (fraction.size() > keep) {
        const bool up = fraction[keep] >= '5';
        fraction.resize(keep);
        if (up) {
            std::string digits = integer + fraction;
            incrementDigits(digits);
            integer = digits.substr(0, digits.size() - keep);
            fraction = digits.substr(digits.size() - keep);
        }
    }
    fraction.resize(keep, '0');

    // A number that shows as zero is shown without a sign, negative zero included.
    const bool showsZero = (integer + fraction).find_first_not_of('0') == std::string::npos;
    std::string text = value < 0 && !showsZero ? "-" : "";
    text += integer;
    if (keep > 0)
        text += "." + fraction;
    return text;
}

std::string FormatGrouped(long double value, int decimals)
{
    return GroupThousands(FormatFixed(value, decimals));
}

std::string ShortDecimalText(long double value)
{
    std::string text = FormatFixed(value, 14);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<long double> StrToFloat(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Check the grammar here: the conversion would also take "inf", "nan" and hex digits.
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // Out of range either way (too large, or too small to hold) is an error, as for any
    // other text that is not a number of this format.
    const std::optional<long double> value = LongDoubleFromText(text);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

} // namespace voxtane
