#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 932 (the Windows form of Shift-JIS), the code page of every text the program
// shows, against UTF-8, the form Qt and the clipboard hand over.
namespace voxtane {

// A byte in 0x81..0x9F or 0xE0..0xFC begins a two-byte character; the byte after it
// belongs to the same character whatever its value.
constexpr bool IsDBCSLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The text in code page 932, or nothing when it holds a character that code page 932
// cannot hold or is not valid UTF-8: no character is ever replaced by a substitute. A few
// characters the code page holds under another code point are written as that character,
// as Windows does: the yen sign U+00A5 as 0x5C, the minus sign U+2212 as "－", the wave
// dash U+301C as "～".
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The same, but each character that code page 932 cannot hold (or each byte that is not
// valid UTF-8) is left out, never replaced by a substitute.
std::string Utf8ToCp932LeavingOut(std::string_view utf8);

// How many leading bytes of the text Utf8ToCp932 converts before it stops at a character
// that code page 932 cannot hold or a byte that is not valid UTF-8; the whole size when
// nothing stops it.
std::size_t Cp932ConvertiblePrefix(std::string_view utf8);

// The text in UTF-8; each byte that does not begin a valid character becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

} // namespace voxtane
