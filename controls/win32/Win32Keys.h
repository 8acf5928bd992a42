#pragma once

#include "Key.h"

#include <windows.h>

namespace voxtane {

// The key of a virtual-key code, for the keys the toolkit-free code knows; Key::None for
// any other.
Key KeyOf(WPARAM virtualKey);

} // namespace voxtane
