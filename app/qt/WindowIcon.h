#pragma once

#include <QIcon>

namespace voxtane {

// The program's icon, a die showing five: the icon theme's, so the window shows what the
// menu entry shows, or else the same sizes compiled into the program.
QIcon VoxtaneIcon();

} // namespace voxtane
