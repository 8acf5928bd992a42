#pragma once

#include "GenerationMode.h"
#include "StringStrength.h"

#include <string>

namespace voxtane {

// The run button's tooltip (UTF-8): the strength of one string under the current
// settings, per character too in length mode, or why no string can be made.
std::string StrengthHintText(const StringStrength& strength, GenerationMode mode);

} // namespace voxtane
