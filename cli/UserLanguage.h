#pragma once

#include "Language.h"

namespace voxtane {

// The language of the user that runs voxtane-gen, as this system tells it: the locale
// variables on POSIX systems, the user interface language on Windows.
Language ThisUserLanguage();

} // namespace voxtane
