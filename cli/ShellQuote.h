#pragma once

#include <string>
#include <string_view>

namespace voxtane {

// The text as one shell word in single quotes, the way GNU tools quote a name in a
// message: a control character (C0, DEL or C1) or a byte that is not UTF-8 is written as
// an escape in $'...', and a single quote as \', so a message never sends the terminal a
// raw control byte and the word pasted into a shell gives back the very same bytes.
std::string ShellQuote(std::string_view text);

} // namespace voxtane
