#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace voxtane {

// The code point of the UTF-8 character that starts the text, and its length in bytes;
// nothing when the text does not start with a well-formed character (an overlong form, a
// surrogate or a cut-off sequence included).
std::optional<char32_t> DecodeUtf8Char(std::string_view text, std::size_t& length);

} // namespace voxtane
