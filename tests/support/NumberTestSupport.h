#pragma once

#include "NumberText.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// A number written in a test table as decimal text, read as the control reads it.
inline long double number(std::string_view text)
{
    const auto value = voxtane::StrToFloat(std::string(text));
    if (!value)
        throw std::invalid_argument("bad number in test table: " + std::string(text));
    return *value;
}

// Every digit of the value, so two texts are equal only when the values are.
inline std::string exact(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}
