#pragma once

#include "Catalogue.h"
#include "RandomSourceFailure.h"

#include <string>

namespace voxtane {

// The system's reason for a failure of the random source, for the end of a message: the
// failing call's name, then the system's words for its code in the user's language where
// the system has them. Each system words its own codes (posix/, win32/).
std::string RandomSourceReason(const RandomSourceFailure& failure, const Catalogue& messages);

} // namespace voxtane
