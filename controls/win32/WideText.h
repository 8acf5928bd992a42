#pragma once

#include "Utf16Text.h"

#include <optional>
#include <string>
#include <string_view>

// Windows hands text over as UTF-16; the numeric edit's logic speaks code page 932 bytes.
// The conversion goes through the platform layer's code page 932 table, so a text reads the
// same here as on Linux whatever the system's ANSI code page is.
namespace voxtane {

// Nothing when the text holds a character that code page 932 cannot hold, or a lone
// surrogate; no character is ever replaced by a substitute.
std::optional<std::string> WideToCp932(std::wstring_view text);

} // namespace voxtane
