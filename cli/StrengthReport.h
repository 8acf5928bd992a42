#pragma once

#include "Catalogue.h"
#include "GenerationMode.h"
#include "StringStrength.h"

#include <string>

namespace voxtane {

// What --strength prints: the bits of one string, per character in length mode.
std::string StrengthReport(const StringStrength& strength, GenerationMode mode, const Catalogue& messages);

} // namespace voxtane
