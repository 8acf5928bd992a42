#pragma once

#include <optional>
#include <string_view>

namespace voxtane {

// The long double nearest to a text already checked to be unsigned decimal digits with at
// most one "." and an optional exponent ("e", an optional sign, digits), read alike under
// every locale. Nothing when the number lies outside the normal range of the format: too
// large, or too small to hold at full precision.
std::optional<long double> LongDoubleFromText(std::string_view text);

} // namespace voxtane
