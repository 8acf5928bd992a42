#pragma once

#include <string_view>

namespace voxtane {

// The number a code page 932 text shows, read under the rules of a numeric edit whose
// leading character is `leadingChar`: full-width characters count as their half-width
// forms; the leading character in front is skipped (with the space as leading character,
// a "$" or "\" in front is skipped instead); digits may be grouped by "," only as the
// complete grouping of the integer digits by three; otherwise only a sign, digits and one
// "." are accepted. Any text it does not accept gives 0; it never throws on bad input.
long double TextToValue(std::string_view cp932Text, char leadingChar);

} // namespace voxtane
