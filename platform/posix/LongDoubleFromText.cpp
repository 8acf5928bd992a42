/*
 * Reads the whole text as a long double; an out-of-range value, an unreadable start or any
 * trailing character gives nothing.
 */
#include "LongDoubleFromText.h"

#include <charconv>
#include <system_error>

namespace voxtane {

std::optional<long double> LongDoubleFromText(std::string_view text)
{
    long double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace voxtane
