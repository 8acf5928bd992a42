#pragma once

#include "Cp932.h"

#include <stdexcept>
#include <string>

// A text of a test table, written in UTF-8, as the code page 932 bytes the program holds.
inline std::string cp932(const char* utf8)
{
    const auto text = voxtane::Utf8ToCp932(utf8);
    if (!text)
        throw std::invalid_argument(std::string("not in code page 932: ") + utf8);
    return *text;
}
