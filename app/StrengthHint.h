#pragma once

#include "GenerationMode.h"
#include "StringStrength.h"

#include <QString>

namespace voxtane {

// The run button's tooltip: the strength of one string under the current settings, per
// character too in length mode, or why no string can be made.
QString StrengthHintText(const StringStrength& strength, GenerationMode mode);

} // namespace voxtane
