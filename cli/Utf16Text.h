#pragma once

#include <string>
#include <string_view>

namespace voxtane {

// UTF-16 text (a Windows command-line argument) as UTF-8. A surrogate without its partner
// is kept as the three bytes it would have in UTF-8 if it were a character, which no
// UTF-8 reader accepts: the argument is then reported as not UTF-8 rather than changed.
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace voxtane
