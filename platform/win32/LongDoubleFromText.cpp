#include "LongDoubleFromText.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

namespace voxtane {

// MinGW's std::from_chars reads a long double through a double, losing eleven bits and the
// range beyond a double's. Its strtold is MinGW's own, correctly rounded to the 80-bit
// format, and flags a result out of the normal range with ERANGE as glibc's does.
std::optional<long double> LongDoubleFromText(std::string_view text)
{
    // strtold reads the C runtime locale's decimal point.
    std::string terminated(text);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : terminated) {
        if (c == '.')
            c = point;
    }

    char* end = nullptr;
    errno = 0;
    const long double value = std::strtold(terminated.c_str(), &end);
    if (errno == ERANGE || end != terminated.c_str() + terminated.size())
        return std::nullopt;
    return value;
}

} // namespace voxtane
