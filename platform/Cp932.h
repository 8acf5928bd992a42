#pragma once

#include <array>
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

// The characters that code page 932 lacks but Utf8ToCp932 writes one way as a look-alike
// the code page holds, as glibc's converter does on Linux and the Windows build does on
// purpose to match it: the cent, pound and not signs as "￠" "￡" "￢", the yen sign as
// 0x5C, the em dash as "―", the double vertical line as "∥", the overline as "~", the
// minus sign as "－" and the wave dash as "～". Every other character converts both ways
// or not at all.
inline constexpr std::array<char32_t, 9> Cp932OneWayCodePoints{
    0x00A2, 0x00A3, 0x00A5, 0x00AC, 0x2014, 0x2016, 0x203E, 0x2212, 0x301C};

// The text in code page 932, or nothing when it holds a character that code page 932
// cannot hold or is not valid UTF-8: no character is ever replaced by a substitute, but
// those of Cp932OneWayCodePoints are written as their look-alikes.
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
