#pragma once

#include <string>
#include <string_view>

namespace voxtane {

// Code page 932 text with its full-width forms replaced by their half-width forms, as the
// system's half-width mapping does it for the characters a number text can hold: the
// full-width forms of the printable ASCII characters (digits, signs, "." and ",", "$",
// letters, punctuation), the ideographic space, "￥" (becomes "\", 0x5C, the yen sign of
// this code page) and the katakana and punctuation that have a one-byte half-width form
// (an edit's leading character may be one of those). Every other character, "①", hiragana,
// voiced katakana and kanji among them, is kept as it is; so is a lead byte at the end.
// The table is the program's own on every system, rather than LCMapStringA on Windows, so
// that both builds map alike.
std::string ToHalfWidth(std::string_view cp932);

} // namespace voxtane
