#pragma once

#include <string>
#include <string_view>

// UTF-16, the text form of both windowing systems, against UTF-8, the form the rest of
// the program converts to and from code page 932.
namespace voxtane {

// A byte that does not begin a valid UTF-8 character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// An unpaired surrogate becomes U+FFFD, which code page 932 cannot hold either.
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace voxtane
