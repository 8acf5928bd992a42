#pragma once

#include "Key.h"

class QKeyEvent;

namespace voxtane {

// The key of a Qt key event, for the keys the toolkit-free code knows (Enter from the
// main keyboard or the keypad alike); Key::None for any other.
Key KeyOf(const QKeyEvent& event);

} // namespace voxtane
